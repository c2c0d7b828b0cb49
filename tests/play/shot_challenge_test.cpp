#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/rewarded_shooter_controller.h"
#include "game/shell/button_handler.h"
#include "play/bonus_play.h"

namespace rimguard {
namespace {

using testing::SizeIs;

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
    play.Until("levelCompletedPanel");
    EXPECT_EQ(ShooterOf(play).totalBaskets, shots.baskets);
    EXPECT_EQ(play.game().shotLevel.extraCollectableCount, 50 * shots.baskets);
    EXPECT_EQ(play.game().level->isGameOver, shots.failed);
    EXPECT_THAT(play.EventsNamed(shots.failed ? "shot_level_failed" : "shot_level_completed"),
                SizeIs(1));
  }
}

}  // namespace
}  // namespace rimguard
