/*
 * Drives the player with swipes and raw input and checks how he jumps, lands, blocks, tires, grows
 * and shoots. The tests start a level with tuning that suits the case, act through Playtest, and
 * then read the player's rig, the energy bar or the level's counters. IsStanding is the shared
 * test for a player back on his feet, and BlockingWindow measures timing by replaying a level once
 * per moment tried. Physics needs time to act, so a wait or some frames come between a swipe and
 * the reading of its effect.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/dunker_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/opponents/shooter_controller.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

PlayerController& PlayerOf(Playtest& play) { return *LevelOf(play).player; }

// The spine counts as upright while its direction has a y above 0.85, which is within about 32
// degrees of vertical. Hip height is divided by the body's scale so that the same limits fit the
// fever form: hips at 1.8 on a scale of 2.25 count as 0.8.
bool IsStanding(const PlayerController& player) {
  const Vec3 spine = player.rig->head->position() - player.hipsPosition();
  const float hips = player.hipsPosition().y / player.object().scale().y;
  return !player.isJump && Direction(spine).y > 0.85F && hips > 0.55F && hips < 1;
}

// Loads levels from 1 upward, without starting them, until the first opponent in the queue has a
// Kind component. The loop has no upper limit, so Kind must be one that leads some level.
template <class Kind>
int FirstLevelLedBy() {
  for (int level = 1;; ++level) {
    Playtest play({.level = level, .tuning = NormalLevels()});
    if (LevelOf(play).queue->allEnemies.front()->object().Get<Kind>()) return level;
  }
}

// How long a straight swipe keeps blocking the first opponent, trying every tenth of a second.
double BlockingWindow(int level) {
  double window = 0;
  // Seventeen separate games swipe at 1.4 to 3.0 seconds, and the second wait brings each to 3.7
  // seconds: a swipe at 2.0 is followed by 1.7. Every game with a block adds 0.1, so the sum is a
  // count of successes, whether or not they are adjacent.
  for (int tenths = 14; tenths <= 30; ++tenths) {
    Playtest play({.level = level, .tuning = NormalLevels()});
    StartLevel(play);
    play.Wait(tenths / 10.0);
    SwipeUp(play);
    play.Wait(3.7 - tenths / 10.0);
    window += LevelOf(play).BlockCount > 0 ? 0.1 : 0;
  }
  return window;
}

TEST(Defender, APersonCanTimeABlock) {
  // Three successes sum to 0.3 and four to 0.4, so 0.35 asks for at least four while keeping clear
  // of rounding in the sum.
  EXPECT_GT(BlockingWindow(FirstLevelLedBy<DunkerController>()), 0.35);
  EXPECT_GT(BlockingWindow(FirstLevelLedBy<ShooterController>()), 0.35);
}

TEST(Defender, TheQuickestFlickLeapsWhereItPointsOnTheNextStep) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  auto& input = play.world().Shared<Input>();
  // Both events are queued before a frame runs, so press and release arrive together. Raw input
  // has y growing upward, unlike Swipe's fractions: this flick goes 100 right and 300 up, and
  // right on the screen is negative x on the court.
  input.Push({InputEvent::Kind::kPress, {500, 600}});
  input.Push({InputEvent::Kind::kRelease, {600, 900}});
  for (int frame = 0; frame < 4; ++frame) play.Frame();

  const Vec3 velocity = PlayerOf(play).rig->chest->velocity();
  EXPECT_GT(velocity.y, 8);
  EXPECT_LT(velocity.x, -1);
  EXPECT_TRUE(LevelOf(play).drawFinished);
}

TEST(Defender, NeitherATapNorASwipeCutByAPauseIsAJump) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  play.Tap(Vec2(0.5F));
  play.world().Shared<Input>().Push({InputEvent::Kind::kPress, {500, 600}});
  play.Frame();
  play.PauseApp();
  // The release would complete a long upward swipe if the press from before the pause still
  // counted.
  play.world().Shared<Input>().Push({InputEvent::Kind::kRelease, {500, 1200}});
  play.Run("until pausePanel\nwait 0.5\ntap ResumeGame\nwait 0.5");
  EXPECT_TRUE(IsStanding(PlayerOf(play)));
  EXPECT_EQ(PlayerOf(play).rig->lift->force, CharacterRig::kStandingLift);
}

TEST(Defender, StaysOnTheCourtInOnePieceAndGetsUpHoweverHeIsThrown) {
  Playtest play({.tuning = NormalLevels(R"("Initial Wait Time In Start": 999,
                                           "Activate Foul Counter": false)")});
  StartLevel(play);
  // A fixed seed repeats the same throws on every run, so the round printed by a failure can be
  // played again.
  Random random(7);
  for (int round = 0; round < 25; ++round) {
    for (int swipes = random.Between(1, 3); swipes > 0; --swipes) {
      const Vec2 end(random.Range(0.1F, 0.9F), random.Range(0.2F, 0.7F));
      play.Swipe({0.5F, 0.6F}, end);
      play.Wait(random.Range(0, 0.8F));
    }
    const PlayerController& player = PlayerOf(play);
    // WaitFor calls this again and again, so the bounds and the reach of the hand are checked
    // throughout the fall and not just at rest. Returning true after a failure ends the wait
    // instead of reporting the same break until the timeout.
    const auto settled = [&] {
      const Vec3 hips = player.hipsPosition();
      EXPECT_TRUE(hips.x > 0 && hips.x < 15 && hips.y > 0.1F && hips.y < 13) << round;
      EXPECT_LT(glm::distance(hips, player.rig->rightHand->position()), 2.6F) << round;
      return IsStanding(player) || HasFailure();
    };
    ASSERT_TRUE(play.WaitFor(settled, 8))
        << round << " at x " << player.hipsPosition().x << ", y " << player.hipsPosition().y;
  }
}

TEST(Defender, TheBotWinsOnEveryCourtWithThePlayInViewOfEveryCamera) {
  for (int court = 0; court < 5; ++court) {
    const std::string camera = fmt::format(R"("camera_order_version_1_73": "{}")", court + 1);
    // Courts 0 to 4 are visited through levels 1, 6, 11, 16 and 21, each with its own camera
    // number from 1 to 5.
    Playtest play({.level = 5 * court + 1, .tuning = NormalLevels(camera)});
    ASSERT_TRUE(BlockUpTo(play, 1));
    const Box screen{Vec2(0), play.world().Shared<Screen>().size()};
    for (const Vec3 point : {kHoopPoint, PlayerOf(play).hipsPosition()}) {
      EXPECT_TRUE(screen.Contains(Camera::Main(play.world())->WorldToCanvas(point))) << court;
    }
    play.Run("autoplay 1");
    EXPECT_THAT(play.EventsNamed("level_failed"), testing::IsEmpty()) << court;
  }
}

TEST(Defender, JumpsSpendEnergyUntilTheyAreWeakAndItComesBack) {
  Playtest play({.tuning = NormalLevels(R"("incremental_mode_version_1_73": 1,
      "Initial Wait Time In Start": 999, "jump_energy_loss": 2.25)")});
  StartLevel(play);
  const EnergyBarController& bar = *LevelOf(play).energyBar;
  SwipeUp(play);
  play.Wait(0.5);
  // A full bar holds 3, so one jump at a cost of 2.25 leaves 0.75, too little to pay for a second.
  EXPECT_FLOAT_EQ(bar.CurrentEnergy, 0.75F);

  const float before = PlayerOf(play).rig->chest->velocity().y;
  SwipeUp(play);
  play.Wait(0.1);
  // A second leap at full strength would lift this above the speed read just before the swipe; a
  // weak one leaves him slower than he was.
  EXPECT_LT(PlayerOf(play).rig->chest->velocity().y, before);
  play.Wait(4.2);
  EXPECT_FLOAT_EQ(bar.CurrentEnergy, 3);
}

TEST(Defender, TheFeverFormGrowsWhereHeStandsAndResumesThePausedGame) {
  Playtest play({.tuning = NormalLevels(R"("Initial Wait Time In Start": 999)")});
  StartLevel(play);
  // The swipe first moves him from his starting place, so that growing where he stands can be told
  // from being put back at the start.
  play.Run("swipe 0.5 0.7 0.56 0.4\nwait 4");
  const float x = PlayerOf(play).hipsPosition().x;
  play.Run("ads finish\ntap PauseGame\nwait 0.5\ntap ClaimFeverMode\nwait 2");
  EXPECT_FLOAT_EQ(PlayerOf(play).object().scale().x, 2.25F);
  EXPECT_NEAR(PlayerOf(play).hipsPosition().x, x, 0.5);
  EXPECT_TRUE(IsStanding(PlayerOf(play)));
  EXPECT_FALSE(play.IsShown("ClaimFeverMode"));
}

// In the shot level the swipe's angle is the shot: only the bands around 40 and 57 degrees go
// in, a steeper or flatter one misses, and a swipe back up the court shoots nothing.
TEST(Defender, InTheShotLevelTheSwipesAngleDecidesTheShot) {
  struct Case {
    float degrees;
    bool shoots;
    bool scores;
  };
  const Case cases[] = {{40, true, true},
                        {57, true, true},
                        {90, true, false},
                        {20, true, false},
                        {150, false, false}};
  Playtest play(
      {.tuning = R"({"new_level_order_version_1_77": "Shot", "Dunk Mode Active": false})"});
  StartLevel(play);
  PlayerController& player = PlayerOf(play);
  play.Wait(0.5);
  for (const Case& shot : cases) {
    // All the cases share one game, so each waits until the last shot is over and a ball is in
    // hand again.
    ASSERT_TRUE(play.WaitFor([&] { return !player.isShooting && player.ballInHand; }));
    // The ball is held here because the verdict is read from it after the swipe, when it may have
    // left the player's hand.
    const Ref<BallController> ball = player.ballInHand;
    // A swipe toward the hoop runs to the left of the screen, and up.
    const float radians = glm::radians(shot.degrees);
    const Vec2 from{0.6F, 0.6F};
    // Swipe takes fractions of the screen, so the vertical part is scaled by 1080 / 1920 to keep
    // the angle true in pixels. At 40 degrees the end is about (0.41, 0.51), some 207 pixels left
    // and 174 up; at 150 the cosine is negative and the swipe runs right.
    const Vec2 to =
        from + Vec2(-std::cos(radians) * 0.25F, -std::sin(radians) * 0.25F * 1080 / 1920);
    play.Swipe(from, to);
    play.Frame();
    EXPECT_EQ(player.isShooting, shot.shoots) << shot.degrees;
    if (shot.shoots) {
      EXPECT_EQ(ball->willScoreInShootLevel, shot.scores) << shot.degrees;
    } else {
      // With no shot there is no verdict to read, so the check is that he still holds the very
      // same ball.
      EXPECT_EQ(player.ballInHand, ball);
    }
  }
}

}  // namespace
}  // namespace rimguard
