/*
 * Plays the rewarded shot level through Playtest, from the offer in the panel to the landing of
 * the ball. ShotAt fixes the spots and the number of balls through the tuning, and the tests then
 * drive the game with scripted steps, taps on the timing bar and waits on its state. ShooterOf
 * reaches the controller whose tap, ball and totalBaskets they read, which the tests do only after
 * the claim has been tapped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/level/ball_controller.h"
#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/rewarded_shooter_controller.h"
#include "game/modes/shoot_level_panel_controller.h"
#include "game/shell/button_handler.h"
#include "play/bonus_play.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The spot may be a comma-separated list, as in "FreeThrow,3PointLeftCorner", from which the saved
// animation index picks. Doubled braces come out of fmt::format as single ones, so only the two {}
// are filled.
PlaytestOptions ShotAt(std::string_view spot, int balls) {
  return {.level = 2,
          .tuning = fmt::format(R"({{"new_level_order_version_1_77": "Normal",
              "rewarded_order": "Shot", "shot_animation_order": "{}",
              "ball_count_in_shot_rewarded_level": {}}})",
                                spot, balls)};
}

RewardedShooterController& ShooterOf(Playtest& play) {
  return *play.game().level->player->object().Get<RewardedShooterController>();
}

TEST(ShotChallenge, GreenFreeThrowsAllScoreAndRedPressesNeverDo) {
  struct Case {
    std::string_view spot;
    int grade;
    int baskets;
    bool failed;
  };
  for (const Case& shots : {Case{"FreeThrow", kGreen, 2, false}, Case{"Logo", kRed, 0, true},
                            Case{"3PointLeftCorner", -1, 0, true}}) {
    SCOPED_TRACE(shots.spot);
    Playtest play(ShotAt(shots.spot, 2));
    EXPECT_TRUE(play.IsShown("shotLevelPanel"));
    play.Run("ads finish\nuntil ClaimShotLevel\ntap ClaimShotLevel");
    for (int shot = 0; shot < 2; ++shot) {
      ASSERT_TRUE(TapBarAt(play, ShooterOf(play).tap, shots.grade));
    }
    // A win and a loss end on the same panel, so isGameOver and the event's name have to tell them
    // apart.
    play.Until("levelCompletedPanel");
    EXPECT_EQ(ShooterOf(play).totalBaskets, shots.baskets);
    // Each basket adds 50: two green free throws give 100, the two failed cases 0.
    EXPECT_EQ(play.game().shotLevel.extraCollectableCount, 50 * shots.baskets);
    EXPECT_EQ(play.game().level->isGameOver, shots.failed);
    EXPECT_THAT(play.EventsNamed(shots.failed ? "shot_level_failed" : "shot_level_completed"),
                SizeIs(1));
  }
}

// Each close moves the offer on a spot; seven bring it round again.
TEST(ShotChallenge, TheOfferNamesTheSpotsInTurn) {
  Playtest play(
      {.level = 2,
       .tuning = R"({"new_level_order_version_1_77": "Normal", "rewarded_order": "Shot"})"});
  play.Until("shotLevelPanel");
  Object& offer = *play.game().hub->panels().shotLevelPanel;
  std::vector<std::string> prompts;
  // Eight openings are one more than the seven spots, so the last prompt must repeat the first.
  for (int opening = 0; opening < 8; ++opening) {
    offer.Show();
    play.Frame();
    prompts.push_back(offer.Get<ShootLevelPanelController>()->promptText->text);
    offer.Hide();
  }
  EXPECT_THAT(prompts,
              ElementsAre("WANNA FREE THROW?", "LOGO SHOOT!", "3 POINT TOP!",
                          "3 POINT LEFT CORNER!", "3 POINT RIGHT CORNER!", "3 POINT LEFT SIDE!",
                          "3 POINT RIGHT SIDE!", "WANNA FREE THROW?"));
}

// The claim plays the spot on offer; the camera follows each shot and comes back after it.
TEST(ShotChallenge, TheClaimPlaysTheOfferedSpotAndTheCameraComesBackAfterEachShot) {
  Playtest play(ShotAt("FreeThrow,3PointLeftCorner", 1));
  // Index 1 picks the second spot of the list, so the player must stand in the left corner. The
  // claim moves the index on, and past the end of the two spots it wraps to 0.
  play.saved().SetInt(key::kShotAnimationIndex, 1);
  play.Run("ads finish\nuntil ClaimShotLevel\ntap ClaimShotLevel");
  RewardedShooterController& shooter = ShooterOf(play);
  const Object& root = shooter.player->object();
  EXPECT_NEAR(root.position().x, -6.75F, 1e-3F);
  EXPECT_NEAR(root.position().z, -4.5F, 1e-3F);
  EXPECT_EQ(play.saved().GetInt(key::kShotAnimationIndex), 0);

  ASSERT_TRUE(play.WaitFor([&] { return static_cast<bool>(shooter.tap.Bar); }));
  // Copied while the bar is up and before the tap; taken any later, it could already hold part of
  // the camera's move that the checks below measure.
  const Vec3 follow = shooter.player->CameraFollow->localPosition();
  ASSERT_TRUE(TapBarAt(play, shooter.tap, kGreen));
  ASSERT_TRUE(play.WaitFor(
      [&] { return shooter.isShooting && shooter.ball->object().parent() == nullptr; }));
  play.Wait(0.5);
  EXPECT_GT(glm::distance(shooter.player->CameraFollow->localPosition(), follow), 1);
  ASSERT_TRUE(play.WaitFor([&] { return !shooter.isShooting; }));
  EXPECT_LT(glm::distance(shooter.player->CameraFollow->localPosition(), follow), 1e-3F);
}

// From the moment it leaves the hand: a make flies to the far hoop in its spot's time, turned over
// once; a miss falls free at once, off the far side of the rim, and sounds the loss as it lands.
TEST(ShotChallenge, EachShotFliesForItsSpotsTimeAndAMissFallsFreeOffTheFarRim) {
  struct Case {
    std::string_view spot;
    int grade;
    double seconds;
  };
  // Orange and yellow have no outcome written in the table: each shot is checked as what it turned
  // out to be. These counts prove at the end that both branches ran.
  int made = 0;
  int missed = 0;
  for (const Case& shot : {Case{"FreeThrow", kGreen, 1.2}, Case{"Logo", kOrange, 1.8},
                           Case{"3PointTop", kYellow, 1.5}}) {
    SCOPED_TRACE(shot.spot);
    Playtest play(ShotAt(shot.spot, 1));
    play.Run("ads finish\nuntil ClaimShotLevel\ntap ClaimShotLevel");
    RewardedShooterController& shooter = ShooterOf(play);
    const Sound lose = play.game().level->LoseSound->sound;
    Mixer& mixer = play.world().Shared<Mixer>();
    mixer.Listen();
    ASSERT_TRUE(TapBarAt(play, shooter.tap, shot.grade));
    ASSERT_TRUE(play.WaitFor([&] { return shooter.ball->object().parent() == nullptr; }, 5));
    const BallController& ball = *shooter.ball;
    // The only ball is already counted as it leaves the hand, so the outcome is known before the
    // flight begins.
    const bool make = shooter.totalBaskets == 1;
    ++(make ? made : missed);
    const double released = play.world().clock().now();
    EXPECT_EQ(ball.rb->kinematic, make);
    EXPECT_EQ(ball.sphereCollider->bounceCombine == Collider::Combine::kAverage, !make);
    EXPECT_TRUE(ball.isScore);
    EXPECT_FALSE(mixer.IsPlaying(lose));

    // A make's flight ends when physics takes the ball back, that is when it stops being
    // kinematic; a miss is timed up to the lose sound.
    ASSERT_TRUE(play.WaitFor([&] { return make ? !ball.rb->kinematic : mixer.IsPlaying(lose); }));
    // The tolerance is a frame and a half at 60 frames a second, 0.025 s, so a Logo shot must take
    // between 1.775 and 1.825 s.
    EXPECT_NEAR(play.world().clock().now() - released, shot.seconds, 1.5 / 60);
    const Vec3 at = ball.object().position();
    if (make) {
      EXPECT_LT(glm::distance(at, Vec3(-13.5F, 5.45F, -0.22F)), 0.05F);
      // The conjugate undoes a half turn about x, so what is left is the angle by which the ball
      // strays from it.
      EXPECT_LT(glm::angle(glm::conjugate(Euler({180, 0, 0})) * ball.object().rotation()), 0.05F);
    } else {
      EXPECT_NEAR(at.x, -13.8F, 0.3F);
      EXPECT_NEAR(at.y, 6.4F, 0.3F);
      // The miss comes down on either side of z = -0.25, 0.1 away from it; a ball dead centre
      // fails.
      EXPECT_TRUE(std::abs(at.z + 0.35F) < 0.05F || std::abs(at.z + 0.15F) < 0.05F) << at.z;
    }
  }
  EXPECT_GT(made, 0);
  EXPECT_GT(missed, 0);
}

}  // namespace
}  // namespace rimguard
