#include <gtest/gtest.h>

#include "game/modes/flick_shot.h"
#include "playtest/playtest.h"

namespace rimguard {
namespace {

ShootAI& BallOf(Playtest& play) { return *play.world().First<ShootAI>(); }

TEST(FlickShot, AnUpwardFlickLaunchesTheBallAtTheHoop) {
  Playtest play({.scene = "FlickShot"});
  play.Wait(0.5);
  const float start = BallOf(play).object().position().z;
  play.Swipe({0.5F, 0.85F}, {0.5F, 0.45F});
  play.Wait(0.4);
  EXPECT_GT(BallOf(play).object().position().z, start + 2);
  EXPECT_EQ(BallOf(play).kicksCount, 4);
}

// Down through the zone over the rim and then the one under it.
TEST(FlickShot, ABallThatDropsThroughTheRimScoresOnce) {
  Playtest play({.scene = "FlickShot"});
  play.Wait(0.5);
  ShootAI& ball = BallOf(play);
  ball._ball->Teleport({{0, 7, 0}});
  ball._ball->SetVelocity({0, -4, 0});
  play.Wait(1.2);
  EXPECT_EQ(ball.scores, 1);
  EXPECT_TRUE(ball.BasSucess);
  EXPECT_EQ(ball.UiM->scoreText->text, "Points : 1");
}

TEST(FlickShot, TheClockEndsTheGameAndAReplayStartsAFreshOne) {
  Playtest play({.scene = "FlickShot"});
  play.Wait(31);
  ShootAI& ball = BallOf(play);
  EXPECT_TRUE(ball.gameover->shown());
  play.Tap("replay");
  EXPECT_FALSE(ball.gameover->shown());
  EXPECT_EQ(ball.scores, 0);
}

// Frames may run to 0.2 s here. The camera follows a flick until it nears the hoop, then jumps back
// to where it began; the next turn only sets it following again, from there.
TEST(FlickShot, TheCameraJumpsBackNearTheHoopAndTheNextTurnFollowsFromThere) {
  Playtest play({.scene = "FlickShot"});
  EXPECT_EQ(play.world().clock().longestFrame(), 0.2);
  play.Wait(0.5);
  const CameraManager& camera = *play.world().First<CameraManager>();
  const Quat turn = camera.object().rotation();
  // Where the scene stood it, on the middle line behind the ball.
  const auto nearItsStart = [&](float within) {
    const Vec3 at = camera.object().position();
    return std::abs(at.x) < within && std::abs(at.z + 18.5F) < within;
  };
  play.Swipe({0.5F, 0.85F}, {0.5F, 0.45F});
  // Over the backboard and on beyond the hoop.
  BallOf(play)._ball->Teleport({{0, 8, 6}});
  ASSERT_TRUE(play.WaitFor([&] { return !camera.follow; }, 3));
  EXPECT_TRUE(nearItsStart(1e-3F));
  ASSERT_TRUE(play.WaitFor([&] { return camera.follow; }, 4));
  EXPECT_TRUE(nearItsStart(0.1F));
  EXPECT_EQ(camera.object().rotation(), turn);
}

}  // namespace
}  // namespace rimguard
