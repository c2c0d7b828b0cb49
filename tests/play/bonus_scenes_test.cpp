#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/level/game_controller.h"
#include "game/level/player_controller.h"
#include "game/modes/dunk_controller.h"
#include "game/modes/rewarded_shooter_controller.h"
#include "play/bonus_play.h"

namespace rimguard {
namespace {

using testing::SizeIs;

// Every kind of level that a bonus offer can open over.
constexpr std::string_view kLevelTypes[] = {"Normal", "AlleyOop",   "Tramboline", "BallMachine",
                                            "Dunk",   "SerialShot", "Shot"};

PlaytestOptions OfferIn(std::string_view levelType, std::string_view offer) {
  return {.level = 2,
          .tuning = fmt::format(R"({{"new_level_order_version_1_77": "{}", "rewarded_order": "{}",
              "ball_count_in_shot_rewarded_level": 1}})",
                                levelType, offer)};
}

TEST(BonusScenes, TheDunkLevelTakesOverEveryKindOfLevel) {
  for (const std::string_view type : kLevelTypes) {
    SCOPED_TRACE(type);
    Playtest play(OfferIn(type, "Dunk"));
    play.Run("ads finish\nuntil ClaimDunkLevel\ntap ClaimDunkLevel");
    auto& dunk = *play.game().level->player->object().Get<DunkController>();
    for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(TapBarAt(play, dunk.tap, kGreen));
    play.Until("levelCompletedPanel", 20);
    EXPECT_THAT(play.EventsNamed("dunk_level_completed"), SizeIs(1));
  }
}

TEST(BonusScenes, TheShotChallengeTakesOverEveryKindOfLevel) {
  for (const std::string_view type : kLevelTypes) {
    SCOPED_TRACE(type);
    Playtest play(OfferIn(type, "Shot"));
    play.Run("ads finish\nuntil ClaimShotLevel\ntap ClaimShotLevel");
    auto& shooter = *play.game().level->player->object().Get<RewardedShooterController>();
    ASSERT_TRUE(TapBarAt(play, shooter.tap, kGreen));
    play.Until("levelCompletedPanel", 20);
    EXPECT_EQ(shooter.totalBaskets, 1);
  }
}

}  // namespace
}  // namespace rimguard
