#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/level/ball_controller.h"
#include "game/level/court_aids.h"
#include "game/opponents/jumper_controller.h"
#include "play/level_play.h"

// The scenes that carry what no level of the game uses: the aids for trying things out, and the
// figures kept for scenes to come.
namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kNoOffer = R"({"Dunk Mode Active": false})";

int BallsThrown(Playtest& play) {
  int thrown = 0;
  play.world().ForEach<BallController>([&](const BallController& ball) {
    if (ball.isShooting) ++thrown;
  });
  return thrown;
}

void Input(Playtest& play, InputEvent event) {
  play.world().Shared<rimguard::Input>().Push(event);
  play.Frame();
}

// He starts with the scene, not with play, and throws his 30 and the one in his hand.
TEST(AidScenes, TheTwinThrowerThrowsThirtyOneBallsAndThenEndsTheLevel) {
  Playtest play({.tuning = kNoOffer, .scene = "TwinThrower"});
  play.Wait(3);
  EXPECT_GE(BallsThrown(play), 1);
  StartLevel(play);
  ASSERT_TRUE(play.WaitFor([&] { return LevelOf(play).hasEnded(); }, 120));
  EXPECT_EQ(BallsThrown(play), 31);
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Insufficient Block")));
}

// He lands, freezes there, and is in nobody's way; he cheers once the level is won.
TEST(AidScenes, TheJumperFreezesWhereHeLandsAndCheersTheWin) {
  Playtest play({.tuning = kNoOffer, .scene = "Jumper"});
  StartLevel(play);
  auto& jumper = *play.world().First<JumperController>();
  const Object& figure = jumper.object();
  ASSERT_TRUE(play.WaitFor([&] { return figure.Get<RigidBody>()->kinematic; }, 5));
  const Vec3 landed = figure.position();
  play.Wait(1);
  EXPECT_EQ(figure.position(), landed);
  EXPECT_LT(landed.y, 0.5F);
  EXPECT_EQ(figure.layer(), 0);
  EXPECT_TRUE(figure.Get<Collider>()->trigger);

  EXPECT_FALSE(jumper.animator->IsIn("Win"));
  LevelOf(play).RewardedLevelCompleted();
  play.Wait(0.5);
  EXPECT_TRUE(jumper.animator->IsIn("Win"));
}

TEST(AidScenes, TheKeysOneTwoAndThreeChooseTheCamera) {
  Playtest play({.tuning = kNoOffer, .scene = "CourtAids"});
  const auto& cameras = play.world().First<SwitchCamera>()->cameras;
  const auto on = [&] {
    std::vector<int> enabled;
    for (const Ref<Camera>& camera : cameras) enabled.push_back(camera->enabled() ? 1 : 0);
    return enabled;
  };
  play.Frame();
  EXPECT_THAT(on(), ElementsAre(1, 0, 0));
  const std::pair<char, std::vector<int>> presses[] = {
      {'2', {0, 1, 0}}, {'3', {0, 0, 1}}, {'1', {1, 0, 0}}, {'4', {1, 0, 0}}};
  for (const auto& [key, expected] : presses) {
    Input(play, {.kind = InputEvent::Kind::kKey, .key = key});
    EXPECT_EQ(on(), expected) << key;
  }
}

// From where the finger went down to where it is, and left in place when it lifts.
TEST(AidScenes, TheLineDrawerRunsFromThePressToTheFinger) {
  Playtest play({.tuning = kNoOffer, .scene = "CourtAids"});
  const LineRenderer& line = *play.world().First<LineDrawer>()->lineRenderer;
  play.Frame();
  EXPECT_THAT(line.points, IsEmpty());
  Input(play, {.kind = InputEvent::Kind::kPress, .position = {300, 400}});
  Input(play, {.kind = InputEvent::Kind::kMove, .position = {500, 900}});
  EXPECT_THAT(line.points, ElementsAre(Vec3(300, 400, 0), Vec3(500, 900, 0)));
  Input(play, {.kind = InputEvent::Kind::kRelease, .position = {600, 1000}});
  Input(play, {.kind = InputEvent::Kind::kMove, .position = {100, 100}});
  EXPECT_THAT(line.points, ElementsAre(Vec3(300, 400, 0), Vec3(600, 1000, 0)));
}

}  // namespace
}  // namespace rimguard
