#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "game/common/tags.h"
#include "game/level/ball_controller.h"
#include "game/opponents/boss_controller_v2.h"
#include "game/opponents/dunker_controller.h"
#include "game/opponents/enemies_controller.h"
#include "game/opponents/shooter_controller.h"
#include "play/level_play.h"

namespace rimguard {
namespace {

constexpr std::string_view kBossLevels = R"("new_level_order_version_1_77": "Boss")";
constexpr std::string_view kMachineLevels = R"("new_level_order_version_1_77": "BallMachine")";

PlaytestOptions Wearing(int ball, std::string_view levels = "") {
  return {.prepareSave = [ball](SavedState& saved) { saved.SetInt("lastSelectedOwnedBall", ball); },
          .tuning = NormalLevels(levels)};
}

// In degrees, how far the ball is turned in its parent from those Euler angles.
float TurnedFrom(const BallController& ball, Vec3 degrees) {
  const float cosine = std::abs(glm::dot(ball.object().localRotation(), Euler(degrees)));
  return glm::degrees(2 * std::acos(std::min(cosine, 1.0F)));
}

template <class Kind>
BallController& BallOfThe(Playtest& play) {
  for (const Ref<Opponent>& enemy : LevelOf(play).queue->allEnemies) {
    if (enemy->object().Get<Kind>() != nullptr && enemy->ball) return *enemy->ball;
  }
  throw PlaytestError("nobody of that kind holds a ball");
}

// The boss's ball once it is in that hand.
BallController& BossBallIn(Playtest& play, Ref<Object> CharacterRig::*hand) {
  auto& boss = *play.world().First<BossControllerv2>();
  const bool taken = play.WaitFor(
      [&] { return boss.ball && boss.ball->object().parent() == (boss.rig.get()->*hand).get(); },
      30);
  if (!taken) throw PlaytestError("the boss never took a ball in that hand");
  return *boss.ball;
}

// A ball with a face is turned in a hand as its holder's kind says; any other is held straight.
TEST(BallHold, AHeldBallIsTurnedByItsSkinAndItsHolder) {
  struct Case {
    int skin;
    Vec3 dunker, shooter, bossLeftHand, bossRightHand;
  };
  const Case cases[] = {{18, {-15, -8, 75}, {-35, 190, 80}, {-30, 190, 75}, {-25, 15, 40}},
                        {10, {-165, 75, -55}, {-170, -90, 300}, {-170, -90, 300}, {-165, 75, -55}},
                        {3, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    Playtest line(Wearing(c.skin));
    StartLevel(line);
    EXPECT_LT(TurnedFrom(BallOfThe<DunkerController>(line), c.dunker), 0.1F) << c.skin;
    EXPECT_LT(TurnedFrom(BallOfThe<ShooterController>(line), c.shooter), 0.1F) << c.skin;

    Playtest boss(Wearing(c.skin, kBossLevels));
    StartLevel(boss);
    EXPECT_LT(TurnedFrom(BossBallIn(boss, &CharacterRig::leftHand), c.bossLeftHand), 0.1F)
        << c.skin;
    EXPECT_LT(TurnedFrom(BossBallIn(boss, &CharacterRig::rightHand), c.bossRightHand), 0.1F)
        << c.skin;
  }
}

// A new skin on a held ball turns it if it has a face, and otherwise leaves it as it was.
TEST(BallHold, ASkinWithoutAFaceKeepsTheTurnTheBallHad) {
  Playtest play(Wearing(0));
  StartLevel(play);
  BallController& ball = BallOfThe<DunkerController>(play);
  ball.ChangeBalls(6);
  EXPECT_LT(TurnedFrom(ball, {-15, 0, 80}), 0.1F);
  ball.ChangeBalls(3);
  EXPECT_LT(TurnedFrom(ball, {-15, 0, 80}), 0.1F);
}

// The line sent back after a foul takes its balls in hand again, turned as before.
TEST(BallHold, AFoulLeavesTheLinesBallsTurned) {
  Playtest play(Wearing(18));
  StartLevel(play);
  const Opponent& fouled = *LevelOf(play).queue->allEnemies.front();
  const bool shooter = fouled.object().Get<ShooterController>() != nullptr;
  ASSERT_TRUE(CommitFoul(play));
  play.Wait(1);
  ASSERT_NE(fouled.ball->object().parent(), nullptr);
  EXPECT_LT(TurnedFrom(*fouled.ball, shooter ? Vec3(-35, 190, 80) : Vec3(-15, -8, 75)), 0.1F);
}

// A ball on the cart faces the court as the shop shows it, and a pumpkin taken off it wears its
// face as a hand shows it; a ball without a face looks the same in both places.
TEST(BallHold, ABallTakenOffTheCartTurnsItsFaceToTheHand) {
  for (const int skin : {10, 0}) {
    Playtest play(Wearing(skin, R"("new_level_order_version_1_77": "SerialShot")"));
    StartLevel(play);
    const Ref<Object> holder = LevelOf(play).queue->ballHolder;
    Object& next = *holder->children().back();
    const MeshPtr onTheCart = next.Get<MeshRenderer>()->mesh;
    ASSERT_TRUE(play.WaitFor([&] { return next.parent() != holder.get(); }, 10));
    EXPECT_EQ(next.Get<MeshRenderer>()->mesh != onTheCart, skin == 10) << skin;
  }
}

// Of the equipped balls, the eight ball and the pumpkin leave the machine turned to show their
// face; every other ball leaves it as it was made.
TEST(BallHold, TheMachineTurnsItsNewBallsByTheEquippedBall) {
  const std::pair<int, Vec3> cases[] = {
      {10, {-90, -250, -75}}, {7, {-90, -250, 0}}, {18, {0, 0, 0}}, {0, {0, 0, 0}}};
  for (const auto& [skin, turn] : cases) {
    Playtest play(Wearing(skin, kMachineLevels));
    StartLevel(play);
    ASSERT_TRUE(play.WaitFor([&] { return LevelOf(play).shotNumber == 1; }, 5));
    int launched = 0;
    for (Object* object : play.world().FindAllByTag(tag::kBall)) {
      const auto& ball = *object->Get<BallController>();
      if (object->parent() != nullptr || ball.sphereCollider->trigger) continue;
      ++launched;
      EXPECT_LT(TurnedFrom(ball, turn), 0.1F) << skin;
    }
    EXPECT_EQ(launched, 1) << skin;
  }
}

}  // namespace
}  // namespace rimguard
