#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "content/characters/dresser.h"
#include "engine/physics/contact.h"
#include "game/common/item_categories.h"
#include "game/common/tags.h"
#include "game/level/ball_controller.h"
#include "game/level/energy_bar_controller.h"
#include "game/level/player_controller.h"
#include "game/opponents/alley_oop_dunker.h"
#include "game/opponents/ball_machine_controller.h"
#include "game/opponents/ball_rack.h"
#include "game/opponents/blocker_controller.h"
#include "game/opponents/boss_controller_v1.h"
#include "game/opponents/boss_controller_v2.h"
#include "game/opponents/dunker_target_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/opponents/passer_controller.h"
#include "game/opponents/shooter_controller.h"
#include "game/rewards/item_offers.h"
#include "game/shell/button_handler.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Levels of one type only, with no offer ahead of them.
std::string LevelsOf(std::string_view type, std::string_view more = "") {
  return fmt::format(R"({{"new_level_order_version_1_77": "{}", "Dunk Mode Active": false{}{}}})",
                     type, more.empty() ? "" : ",", more);
}

constexpr std::string_view kHealthBoss = R"("Use Single Boss": false)";

Opponent& Front(Playtest& play) { return *LevelOf(play).queue->allEnemies.front(); }

// The player's body touches him, as a dive into him would.
void Touch(Opponent& opponent, Playtest& play) {
  Collider& limb = *LevelOf(play).player->rig->limbColliders.front();
  opponent.OnCollisionEnter({limb, opponent.object().position(), Vec3(0)});
}

// Each end reports what was made against what could be: blocks of the level's shots, or the
// attacker's own dunks and shots. Only the levels with a line report their fouls, and the boss
// with health, who is won by his own rule, reports nothing.
TEST(Opponents, TheBotWinsEveryLevelTypeAndItsEndReportsTheCounts) {
  struct Case {
    const char* type;
    std::string_view more;
    const char* countEvent;
    const char* outOf;
    bool reportsFouls;
  };
  const Case cases[] = {
      {"AlleyOop", "", "level_block_count", "Blockable Shot Count", true},
      {"Tramboline", "", "level_block_count", "Blockable Shot Count", true},
      {"BallMachine", "", "level_block_count", R"("Blockable Shot Count":8)", false},
      {"Boss", "", "level_block_count", R"("Blockable Shot Count":4)", true},
      {"Boss", kHealthBoss, "level_block_count", "", false},
      {"SerialShot", "", "level_block_count", "Blockable Shot Count", true},
      {"Shot", "", "dunk_level_dunk_count", R"("Total Shot Count":10)", false},
      {"Dunk", "", "dunk_level_dunk_count", R"("Dunkable Shot Count":6)", false}};
  for (const Case& level : cases) {
    Playtest play({.tuning = LevelsOf(level.type, level.more)});
    play.Run("autoplay 1");
    EXPECT_EQ(play.saved().level(), 2) << level.type << level.more;
    const std::vector<std::string> counts = play.EventsNamed(level.countEvent);
    if (std::string_view(level.outOf).empty()) {
      EXPECT_THAT(counts, IsEmpty()) << level.type << level.more;
    } else {
      EXPECT_THAT(counts, ElementsAre(HasSubstr(level.outOf))) << level.type << level.more;
    }
    EXPECT_EQ(play.EventsNamed("level_faul_count").size(), level.reportsFouls ? 1 : 0)
        << level.type << level.more;
    // Every ball of the serial level is shot once, even by a shooter played again in his wind-up.
    if (std::string_view(level.type) == "SerialShot") {
      EXPECT_EQ(LevelOf(play).shotNumber, 15);
    }
  }
}

// Each shooter walks off after his shot to the next free place of the side lane, and there
// cheers a basket or sulks over a block.
TEST(Opponents, ShootersLineUpInTheSideLaneAndShowHowTheirShotWent) {
  Playtest play({.tuning = NormalLevels()});
  StartLevel(play);
  std::vector<Ref<Opponent>> shooters;
  for (const Ref<Opponent>& enemy : LevelOf(play).queue->allEnemies) {
    if (enemy->object().Get<ShooterController>() != nullptr) shooters.push_back(enemy);
  }
  ASSERT_GE(shooters.size(), 2U);
  const float firstSpot = LevelOf(play).queue->allEnemies.front()->Position.x;
  Bot bot(play.world());
  ASSERT_TRUE(play.WaitFor([&] {
    bot.Act();
    return LevelOf(play).hasEnded();
  }));
  play.Wait(3);

  std::vector<float> lane;
  for (const Ref<Opponent>& shooter : shooters) {
    const Vec3 at = shooter->object().position();
    EXPECT_NEAR(at.z, -10, 0.05F);
    lane.push_back(at.x);
    const bool blocked = shooter->ball->isBlocked;
    EXPECT_TRUE(shooter->rig->animator->GetBool(blocked ? "Lose" : "Win"));
  }
  std::sort(lane.begin(), lane.end(), std::greater<>());
  for (std::size_t i = 0; i < lane.size(); ++i) {
    EXPECT_NEAR(lane[i], firstSpot - 2 * static_cast<float>(i), 0.05F);
  }
}

// A trampoline dunker takes off 1.25 s into his turn. The first turn comes 0.75 s after the
// start, each later one 1 s + 1.5 s after the commit before it, and the level is decided 4 s
// after the last.
TEST(Opponents, TheLineKeepsItsRhythm) {
  Playtest play({.tuning = LevelsOf("Tramboline")});
  StartLevel(play);
  const double start = play.world().clock().now();
  const int line = static_cast<int>(LevelOf(play).queue->allEnemies.size());
  std::vector<double> commits;
  ASSERT_TRUE(play.WaitFor(
      [&] {
        if (LevelOf(play).shotNumber > static_cast<int>(commits.size())) {
          commits.push_back(play.world().clock().now() - start);
        }
        return LevelOf(play).hasEnded();
      },
      60));
  ASSERT_EQ(static_cast<int>(commits.size()), line);
  for (int k = 0; k < line; ++k) EXPECT_NEAR(commits[k], 2 + 3.75 * k, 0.05) << k;
  EXPECT_NEAR(play.world().clock().now() - start - commits.back(), 4, 0.05);
}

// The queue draws its rivals at random, and whoever stands next to whom, they look unlike.
TEST(Opponents, NoTwoNeighboursInALineLookAlike) {
  for (int level = 2; level <= 9; ++level) {
    Playtest play({.level = level, .tuning = NormalLevels()});
    play.Until("StartGame");
    const std::vector<Ref<Opponent>>& line = LevelOf(play).queue->allEnemies;
    ASSERT_GE(line.size(), 2U);
    for (std::size_t k = 1; k < line.size(); ++k) {
      const auto look = [&](std::size_t at) {
        return dynamic_cast<const Dresser&>(*line[at]->rig->outfit).attire.look;
      };
      EXPECT_NE(look(k - 1), look(k)) << "level " << level << ", places " << k - 1 << " and " << k;
    }
  }
}

TEST(Opponents, APlayerWhoDoesNothingGetsEachLevelsOutcome) {
  const std::tuple<const char*, std::string_view, const char*> types[] = {
      {"AlleyOop", "", "Insufficient Block"},
      {"Tramboline", "", "Insufficient Block"},
      {"SerialShot", "", "Insufficient Block"},
      {"Dunk", "", "Insufficient Block"},
      {"Boss", "", "Boss Dunked"},
      {"Boss", kHealthBoss, "Boss Didn't Die"}};
  for (const auto& [type, more, reason] : types) {
    Playtest play({.tuning = LevelsOf(type, more)});
    StartLevel(play);
    play.WaitFor([&] { return LevelOf(play).hasEnded(); }, 120);
    EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr(reason))) << type << more;
  }
}

TEST(Opponents, TheMachineEndsItsLevel27AndAHalfSecondsAfterItStarts) {
  Playtest play({.tuning = LevelsOf("BallMachine")});
  StartLevel(play);
  play.Wait(27.4);
  EXPECT_THAT(play.EventsNamed("level_completed"), IsEmpty());
  play.Wait(0.2);
  EXPECT_THAT(play.EventsNamed("level_completed"), ElementsAre(HasSubstr("BallMachine")));
  EXPECT_EQ(LevelOf(play).shotNumber, 8);
}

// The front ball rolls into the mouth, and each of the others rolls on into the place before it.
TEST(Opponents, TheMachinesRackRollsUpOnePlaceAtEachFeed) {
  Playtest play({.tuning = LevelsOf("BallMachine")});
  const Object* rack = nullptr;
  play.world().ForEach<BallMachineController>(
      [&](const BallMachineController& machine) { rack = machine.balls.get(); });
  ASSERT_NE(rack, nullptr);
  std::vector<Vec3> places;
  for (const Object* racked : rack->children()) places.push_back(racked->localPosition());
  StartLevel(play);
  play.Wait(1.2);
  const std::vector<Object*> after = rack->children();
  ASSERT_EQ(after.size() + 1, places.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_LT(glm::distance(after[i]->localPosition(), places[i]), 1e-3F) << i;
  }
}

// Once the level's ball pickup has been collected, the machine's new balls wear that ball.
TEST(Opponents, TheMachinesBallsWearTheBallPickedUpInTheLevel) {
  Playtest play({.prepareSave = [](SavedState& saved) { saved.SetInt("CurrentShownBallIndex", 7); },
                 .tuning = LevelsOf("BallMachine")});
  StartLevel(play);
  play.Wait(2);
  ButtonHandler& hub = *play.game().hub;
  hub.isBallLevel = hub.playerCollectedInGameCollectable = true;
  const int before = LevelOf(play).shotNumber;
  ASSERT_TRUE(play.WaitFor([&] { return LevelOf(play).shotNumber > before; }, 5));
  play.Wait(0.1);
  int wearing = 0;
  for (Object* ball : play.world().FindAllByTag(tag::kBall)) {
    if (ball->Get<BallController>()->skin() == 7) ++wearing;
  }
  EXPECT_GE(wearing, 1);
}

TEST(Opponents, TheBossShootsThreeBallsAndDunksTheFourth) {
  Playtest play({.tuning = LevelsOf("Boss")});
  StartLevel(play);
  std::vector<int> shotNumbers;
  play.WaitFor([&] {
    if (shotNumbers.empty() || shotNumbers.back() != LevelOf(play).shotNumber) {
      shotNumbers.push_back(LevelOf(play).shotNumber);
    }
    return LevelOf(play).isGameOver;
  });
  EXPECT_THAT(shotNumbers, ElementsAre(0, 1, 2, 3, 4));
  int scored = 0;
  play.world().ForEach<BallController>([&](BallController& ball) { scored += ball.isScore; });
  EXPECT_EQ(scored, 4);
}

// Touching the running boss is a foul, which stops the run: he goes back with his unshot balls.
TEST(Opponents, TouchingTheRunningBossIsAFoulThatStopsHisRun) {
  Playtest play({.tuning = LevelsOf("Boss")});
  StartLevel(play);
  auto& boss = static_cast<BossControllerv2&>(Front(play));
  play.WaitFor([&] { return boss.rig->animator->GetBool("Run"); });
  play.Wait(0.5);
  ASSERT_TRUE(boss.canFaul);
  Touch(boss, play);
  const float stoppedAt = boss.object().position().x;
  play.Wait(0.4);
  EXPECT_EQ(LevelOf(play).FaulCount, 1);
  EXPECT_EQ(boss.object().position().x, stoppedAt);
  EXPECT_LT(stoppedAt, 8);
  EXPECT_EQ(boss.balls->count(), 1);

  play.Wait(2);
  EXPECT_EQ(boss.object().position(), boss.Position);
  play.Run("autoplay 1");
}

// A foul after his second shot puts his last shot and the dunk ball back on the stand, and he
// goes on from his third shot.
TEST(Opponents, AFoulAfterTwoOfTheBosssShotsLeavesHimTheRest) {
  Playtest play({.tuning = LevelsOf("Boss")});
  StartLevel(play);
  auto& boss = static_cast<BossControllerv2&>(Front(play));
  ASSERT_TRUE(play.WaitFor([&] { return boss.remainingBalls == 1; }));
  play.Wait(0.5);
  Touch(boss, play);
  EXPECT_EQ(LevelOf(play).FaulCount, 1);
  EXPECT_EQ(boss.balls->count(), 2);

  std::vector<int> shotNumbers;
  play.WaitFor([&] {
    if (shotNumbers.empty() || shotNumbers.back() != LevelOf(play).shotNumber) {
      shotNumbers.push_back(LevelOf(play).shotNumber);
    }
    return LevelOf(play).isGameOver;
  });
  EXPECT_THAT(shotNumbers, ElementsAre(2, 3, 4));
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Boss Dunked")));
}

// In the air he loses a point of health for each swipe that ends in a touch, however often the
// player bumps him meanwhile; at none he falls, and the level is won a little later.
TEST(Opponents, TheBossWithHealthLosesAPointForEachFinishedSwipe) {
  Playtest play({.tuning = LevelsOf("Boss", kHealthBoss)});
  StartLevel(play);
  const Ref<Object> bossObject = LevelOf(play).queue->allEnemies.back()->object();
  auto& boss = *bossObject->Get<BossControllerv1>();
  ASSERT_TRUE(play.WaitFor([&] { return !boss.canFaul; }));
  const int bossIndex = play.saved().GetInt(key::kCurrentBossIndex);

  Touch(boss, play);
  EXPECT_EQ(boss.health, 3);
  for (const int left : {2, 1, 0}) {
    SwipeUp(play);
    play.Frame();
    Touch(boss, play);
    Touch(boss, play);
    EXPECT_EQ(boss.health, left);
  }
  EXPECT_FALSE(boss.healthBar->shown());
  EXPECT_EQ(LevelOf(play).BlockCount, 1);
  play.Wait(1.5);
  EXPECT_FALSE(LevelOf(play).isLevelCompleted);
  play.Wait(0.2);
  EXPECT_TRUE(LevelOf(play).isLevelCompleted);
  EXPECT_EQ(play.saved().GetInt(key::kCurrentBossIndex), bossIndex + 1);
}

// Touching anyone who has yet to commit, the front one or one waiting at the back, is a foul.
TEST(Opponents, AFoulResetsTheLineAndTheLevelCanStillBeWon) {
  struct Case {
    const char* type;
    std::string_view more;
    bool touchTheLast;
  };
  const Case cases[] = {{"AlleyOop", "", false},
                        {"Tramboline", "", false},
                        {"SerialShot", "", false},
                        {"Boss", kHealthBoss, false},
                        {"Normal", "", true}};
  for (const auto& [type, more, touchTheLast] : cases) {
    Playtest play({.tuning = LevelsOf(type, more)});
    StartLevel(play);
    play.Wait(1);
    const std::vector<Ref<Opponent>>& line = LevelOf(play).queue->allEnemies;
    Touch(touchTheLast ? *line.back() : *line.front(), play);
    EXPECT_EQ(LevelOf(play).FaulCount, 1) << type;
    play.Wait(2.1);
    for (const Ref<Opponent>& enemy : line) {
      EXPECT_EQ(enemy->object().position(), enemy->Position) << type;
      EXPECT_TRUE(enemy->canFaul) << type;
    }
    play.Run("autoplay 1");
    EXPECT_EQ(play.saved().level(), 2) << type;
  }
}

// A blocked pass falls where it was blocked, and does not fly on into the fallen dunker's hand.
TEST(Opponents, BlockingAnAlleyOopPassEndsIt) {
  Playtest play({.tuning = LevelsOf("AlleyOop")});
  StartLevel(play);
  auto& dunker = static_cast<AlleyOopDunker&>(Front(play));
  play.WaitFor([&] { return !dunker.canFaul; });
  play.Wait(0.3);
  BallController& pass = *dunker.ball;
  ASSERT_EQ(pass.object().parent(), nullptr);
  Collider& limb = *LevelOf(play).player->rig->limbColliders.front();
  pass.OnTriggerEnter({limb, pass.object().position(), Vec3(0)});
  play.Wait(1.5);
  EXPECT_EQ(LevelOf(play).BlockCount, 1);
  EXPECT_NE(pass.object().parent(), dunker.rig->rightHand.get());
  EXPECT_EQ(LevelOf(play).shotNumber, 1);
}

// Fouled before he can take it, the pass already on its way falls to the court; his next turn
// brings a fresh ball, which he dunks.
TEST(Opponents, AnAlleyOopDunkerFouledAfterCallingForThePassLetsItFall) {
  Playtest play({.tuning = LevelsOf("AlleyOop")});
  StartLevel(play);
  auto& dunker = static_cast<AlleyOopDunker&>(Front(play));
  ASSERT_TRUE(play.WaitFor([&] { return dunker.ball != nullptr; }));
  const Ref<BallController> pass = dunker.ball;
  Touch(dunker, play);
  play.Wait(1.5);
  EXPECT_EQ(pass->object().parent(), nullptr);
  EXPECT_FALSE(pass->isScore);
  EXPECT_EQ(LevelOf(play).shotNumber, 0);

  ASSERT_TRUE(play.WaitFor([&] { return !dunker.isHit; }));
  EXPECT_EQ(dunker.ball, nullptr);
  ASSERT_TRUE(play.WaitFor([&] { return dunker.ball != nullptr && dunker.ball->isScore; }));
  EXPECT_NE(dunker.ball, pass);
  EXPECT_EQ(LevelOf(play).shotNumber, 1);
}

// Under the hoop of the dunk level he shoves a player who touches him, once a leap, and it costs
// the player jump energy; a player who dunks from the ring knocks him over instead, and he is
// back at his leaps 4.5 s later.
TEST(Opponents, TheDefenderShovesOnceALeapAndFallsToADunkingPlayer) {
  Playtest play({.tuning = LevelsOf("Dunk")});
  StartLevel(play);
  auto& defender = *play.world().First<BlockerController>();
  // As the physics would tell him.
  Component& body = defender;
  const Contact touch{*LevelOf(play).player->rig->limbColliders.front(), Vec3(0), Vec3(0)};
  const float& energy = LevelOf(play).energyBar->CurrentEnergy;
  const float full = energy;
  ASSERT_TRUE(play.WaitFor([&] { return defender.isJump; }));
  body.OnTriggerEnter(touch);
  play.Wait(0.3);
  EXPECT_FLOAT_EQ(energy, full - 0.25F);
  body.OnTriggerEnter(touch);
  play.Wait(0.3);
  EXPECT_FLOAT_EQ(energy, full - 0.25F);

  Component& ring = *play.world().First<DunkerTargetController>();
  ring.OnTriggerEnter(touch);
  body.OnTriggerEnter(touch);
  EXPECT_TRUE(defender.EnemyKicked);
  const float spot = defender.Position.y;
  play.Wait(4.4);
  EXPECT_FALSE(defender.EnemyKicked);
  EXPECT_NEAR(defender.object().position().y, spot, 0.05F);
  EXPECT_TRUE(play.WaitFor([&] { return defender.object().position().y > spot + 1; }, 1));
}

TEST(Opponents, TheHalloweenThrowerThrows25BallsAndTheBotBlocksThem) {
  Playtest play({.scene = "HalloweenLevel"});
  StartLevel(play);
  Bot bot(play.world());
  int thrown = 0;
  ASSERT_TRUE(play.WaitFor(
      [&] {
        bot.Act();
        return play.IsShown("levelCompletedPanel");
      },
      120));
  play.world().ForEach<BallController>([&](BallController& ball) { thrown += ball.isShooting; });
  EXPECT_EQ(thrown, 25);
  EXPECT_GE(LevelOf(play).BlockCount, 10);
  EXPECT_THAT(play.EventsNamed("halloween_level_block_count"),
              ElementsAre(HasSubstr("\"Total Shot Count\":25")));
}

// The Halloween level has no line to offer a second chance for.
TEST(Opponents, HeartsThatRunOutInTheHalloweenLevelEndItOnTheGameOverPanel) {
  Playtest play({.tuning = R"({"Activate Heart Counter": true})", .scene = "HalloweenLevel"});
  StartLevel(play);
  play.Until("gameOverPanel");
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Hearth Ended")));
}

// With three balls in all, each shooter shoots the one he holds, and nobody turns to the holder.
TEST(Opponents, SerialShootersWithOnlyTheirOwnBallsShootThemAndCannotBeFouledEmptyHanded) {
  Playtest play({.tuning = LevelsOf("SerialShot", R"("serial_shot_level_ball_count": 3)")});
  StartLevel(play);
  EXPECT_EQ(LevelOf(play).queue->ballHolder->children().size(), 0U);
  Opponent& first = Front(play);
  play.WaitFor([&] { return !first.ball; });
  Touch(first, play);
  EXPECT_EQ(LevelOf(play).FaulCount, 0);
  play.WaitFor([&] { return LevelOf(play).hasEnded(); });
  EXPECT_EQ(LevelOf(play).shotNumber, 3);
  EXPECT_THAT(play.EventsNamed("level_failed"), ElementsAre(HasSubstr("Insufficient Block")));
}

// Only modes 1 and 2 launch him; the ball still flies to the hoop on time.
TEST(Opponents, AnUnknownTrampolineModeLeavesTheDunkerOnTheTrampoline) {
  Playtest play({.tuning = LevelsOf("Tramboline", R"("tramboline_mode": 3)")});
  StartLevel(play);
  Opponent& dunker = Front(play);
  play.WaitFor([&] { return !dunker.canFaul; });
  play.Wait(2.4);
  EXPECT_NEAR(dunker.object().position().x, 5.6F, 0.01F);
  EXPECT_LT(dunker.object().position().y, 1);
  EXPECT_TRUE(dunker.ball->isScore);
}

// A count of no balls is no mistake in the tuning: each level has its own answer to it.
TEST(Opponents, ACountOfNoBallsIsPlayedAsItsLevelPlaysNone) {
  {
    // The machine ends its level on its first frame, before anybody has started it.
    Playtest play({.tuning = LevelsOf("BallMachine", R"("Ball Machine Ball Count": 0)")});
    EXPECT_TRUE(play.WaitFor([&] { return LevelOf(play).hasEnded(); }, 4));
    EXPECT_FALSE(LevelOf(play).isGameStarted);
    EXPECT_EQ(LevelOf(play).shotNumber, 0);
  }
  {
    // The boss shoots nothing and runs in to dunk at once.
    Playtest play({.tuning = LevelsOf("Boss", R"("ball_count_in_boss_level": 0)")});
    StartLevel(play);
    const Opponent& boss = Front(play);
    EXPECT_TRUE(play.WaitFor([&] { return !boss.canFaul; }, 5));
  }
  {
    // The serial shooters have only the balls in their hands.
    Playtest play({.tuning = LevelsOf("SerialShot", R"("serial_shot_level_ball_count": 0)")});
    EXPECT_EQ(LevelOf(play).queue->ballHolder->children().size(), 0U);
  }
  {
    // The dunk level's first pass is its last.
    Playtest play({.tuning = LevelsOf("Dunk", R"("dunker_level_ball_count": 0)")});
    StartLevel(play);
    EXPECT_EQ(play.world().First<PasserController>()->JumpLevelRemainingBalls, 0);
    EXPECT_TRUE(play.WaitFor([&] { return LevelOf(play).hasEnded(); }, 15));
  }
}

// A reset in his bounce stops the trampoline dunker and leaves his "Jump" as it was.
TEST(Opponents, AResetInTheBounceLeavesTheTrampolineDunkersJump) {
  Playtest play({.tuning = LevelsOf("Tramboline")});
  StartLevel(play);
  Opponent& dunker = Front(play);
  const Animator& animator = *dunker.rig->animator;
  ASSERT_TRUE(play.WaitFor([&] { return animator.GetBool("Jump"); }));
  LevelOf(play).queue->FoulHappened();
  play.Wait(2.1);
  EXPECT_NEAR(dunker.object().position().x, dunker.Position.x, 0.01F);
  EXPECT_FALSE(animator.GetBool("Run"));
  EXPECT_TRUE(animator.GetBool("Jump"));
}

// Once the level's ball pickup is collected the first ball of the dunk level wears it, but the
// balls that the passer takes off his rack keep their own.
TEST(Opponents, TheBallsOffThePassersRackKeepTheirOwnSkin) {
  Playtest play({.tuning = LevelsOf("Dunk")});
  play.saved().SetInt(OfferOf(MainCategories::Ball).kind().offerCounterKey, 3);
  ButtonHandler& hub = *play.game().hub;
  hub.isBallLevel = true;
  hub.playerCollectedInGameCollectable = true;
  StartLevel(play);
  PasserController& passer = *play.world().First<PasserController>();
  const Ref<BallController> first = passer.ball;
  ASSERT_TRUE(play.WaitFor([&] { return passer.ball && passer.ball != first; }, 15));
  const int own = EquippedItem(play.saved(), MainCategories::Ball);
  ASSERT_NE(passer.ball->SkinOfANewBall(), own);
  EXPECT_EQ(passer.ball->skin(), own);
}

// The ring fades in and out in its last seconds. Reached, it turns green and fades away in 1.5 s,
// while the player is held below it and carried up to the rim, his clip slowed as he rises: a
// taller player hangs further below and dunks from lower, his hand at the rim all the same.
TEST(Opponents, AReachedRingTurnsGreenAndFadesAndTheDunkerRisesToTheRimByHisHeight) {
  std::vector<float> hips;
  std::vector<float> hands;
  for (const float scale : {1.5F, 2.2F}) {
    SCOPED_TRACE(scale);
    Playtest play({.tuning = LevelsOf("Dunk")});
    StartLevel(play);
    DunkerTargetController& ring = *play.world().First<DunkerTargetController>();
    const Material& glow = ring.ring->material;
    ASSERT_TRUE(play.WaitFor([&] { return glow.opacity < 0.9F; }, 8));
    EXPECT_GT(glow.opacity, 0.1F);
    EXPECT_TRUE(ring.ring->object().shown());

    PlayerController& player = *LevelOf(play).player;
    player.object().SetLocalScale(scale);
    const Vec3 ringAt = ring.object().position();
    Component& trigger = ring;
    trigger.OnTriggerEnter({*player.rig->limbColliders.front(), ringAt, Vec3(0)});
    EXPECT_EQ(glow.color, Color(0, 1, 0));
    const Object& body = player.rig->hips->object();
    play.Wait(0.8);
    EXPECT_LT(glm::distance(body.position() - ringAt, Vec3(0.3F, -0.367F, 0) * scale), 0.05F);
    play.Wait(0.2);
    EXPECT_FLOAT_EQ(player.rig->animator->speed, 0.75F);
    play.Wait(0.25);
    hips.push_back(body.position().y);
    hands.push_back(player.rig->rightHand->position().y);
    play.Wait(0.2);
    EXPECT_FLOAT_EQ(player.rig->animator->speed, 1);
    EXPECT_LT(glow.opacity, 0.05F);
    EXPECT_LT(ring.frame->material.opacity, 0.05F);
  }
  EXPECT_LT(hips[1], hips[0] - 0.3F);
  EXPECT_NEAR(hands[1], hands[0], 0.3F);
}

}  // namespace
}  // namespace rimguard
