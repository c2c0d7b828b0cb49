#include <gmock/gmock.h>

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "game/opponents/trampoline_player_controller.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

// How high on the screen, as a share of its height from the bottom, the trampoline dunkers' raised
// hands come during the first launch of a level that nobody defends.
float HighestHands(glm::ivec2 size) {
  Playtest play({.tuning = R"({"new_level_order_version_1_77": "Tramboline",
                               "Dunk Mode Active": false})",
                 .size = size});
  StartLevel(play);
  EXPECT_TRUE(play.WaitFor([&] { return LevelOf(play).shotNumber > 0; }));
  float highest = 0;
  play.WaitFor(
      [&] {
        const Camera& camera = *Camera::Main(play.world());
        play.world().ForEach<TrampolinePlayerController>([&](TrampolinePlayerController& dunker) {
          const Vec3 hands = dunker.object().position() + Vec3(0, 2.6F, 0);
          const Vec3 seen = camera.WorldToCanvas(hands);
          if (seen.z > 0) highest = std::max(highest, seen.y);
        });
        return LevelOf(play).shotNumber > 1;
      },
      3);
  return highest / play.world().Shared<Screen>().size().y;
}

TEST(Framing, TheTrampolineLaunchStaysBelowTheCountersOnEveryShape) {
  for (const glm::ivec2 size :
       {glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(540, 1260)}) {
    EXPECT_LT(HighestHands(size), 0.9F) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace rimguard
