#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "game/common/character_rig.h"
#include "game/level/game_play_panel_controller.h"
#include "game/opponents/dunker_target_controller.h"
#include "game/opponents/opponent.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

// From the head bone to the top of the hair, and from the hint's foot to its tip, at play scale.
constexpr float kCrown = 0.55F;
constexpr float kHintTip = 1;

// The highest that the heads and hands of the player and the rivals, and the ring's cue, come on
// the screen, in canvas units above the lower edge of the ball counters: below zero, none is ever
// under them. With `bot` off, the level plays on by itself as it does before the first touch.
float HighestOverCounters(Playtest& play, bool bot, float seconds) {
  const auto& panel = *play.world().First<GamePlayPanelController>();
  const float counters = RectOf(*panel.BallShadows).frame().Bounds().min.y;
  float highest = -1e4F;
  const auto watch = [&](Vec3 point) {
    const Vec3 seen = Camera::Main(play.world())->WorldToCanvas(point);
    if (seen.z > 0) highest = std::max(highest, seen.y - counters);
  };
  Bot player(play.world());
  play.WaitFor(
      [&] {
        if (bot) player.Act();
        play.world().ForEach<CharacterRig>([&](CharacterRig& rig) {
          const Object& root = rig.object();
          if (root.Get<Opponent>() || root.Get<PlayerController>()) {
            watch(rig.head->position() + Vec3(0, kCrown, 0));
            watch(rig.leftHand->position());
            watch(rig.rightHand->position());
          }
        });
        play.world().ForEach<DunkerTargetController>([&](DunkerTargetController& ring) {
          if (ring.hint->shown()) watch(ring.hint->position() + Vec3(0, kHintTip, 0));
        });
        return false;
      },
      seconds);
  return highest;
}

// The levels in which someone leaps high: the trampoline dunkers, the attacker who leaps into the
// ring, and the defender who jumps to meet his shot.
TEST(Framing, NothingThePlayerNeedsGoesUnderTheCountersOnAnyShape) {
  for (const char* type : {"Tramboline", "Dunk", "Shot"}) {
    for (const glm::ivec2 size :
         {glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(540, 1260)}) {
      for (const bool bot : {false, true}) {
        Playtest play({.tuning = fmt::format(R"({{"new_level_order_version_1_77": "{}",
                                                 "Dunk Mode Active": false}})",
                                             type),
                       .size = size});
        StartLevel(play);
        EXPECT_LT(HighestOverCounters(play, bot, 12), 0)
            << type << " " << size.x << "x" << size.y << (bot ? " played" : " idle");
      }
    }
  }
}

}  // namespace
}  // namespace rimguard
