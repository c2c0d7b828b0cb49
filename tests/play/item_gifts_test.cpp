#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/level/player_controller.h"
#include "game/rewards/item_offers.h"
#include "game/rewards/item_reward_panel_controller.h"
#include "game/shell/button_handler.h"
#include "game/shop/market_controller.h"
#include "play/level_play.h"

// The item that a level carried is claimed for a video of its own, after either payout.
namespace rimguard {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

// Wins level 3, which carries sneaker 1, and claims its gems by `claim`.
void WinTheSneakerLevel(Playtest& play, std::string_view claim) {
  StartLevel(play);
  ASSERT_TRUE(Grab(play, "InGameSneaker"));
  ASSERT_TRUE(BlockUpTo(play, 3));
  play.Run(
      fmt::format("until {0} 20\nwait 1\ntap {0}\nuntil sneakerRewardPanel 6\nwait 0.5", claim));
}

TEST(ItemGifts, TheItemAfterEitherPayoutIsClaimedForItsOwnVideo) {
  for (const char* payout : {"ClaimCollectableReward", "GetLevelEarning"}) {
    SCOPED_TRACE(payout);
    Playtest play({.level = 3, .tuning = NormalLevels()});
    play.Run("ads finish");
    WinTheSneakerLevel(play, payout);
    EXPECT_FALSE(play.IsShown("GiveSneakerReward"));
    const std::size_t videos = play.EventsNamed("rw_ad_impression").size();
    play.Run("tap ClaimSneakerReward\nuntil marketPanel 6");
    EXPECT_THAT(play.EventsNamed("rw_ad_impression"), SizeIs(videos + 1));
    EXPECT_THAT(play.EventsNamed("RW_IngameOffer"), Contains(HasSubstr("Sneaker")));
    EXPECT_TRUE(play.saved().GetBoolAt("OwnedSneakers", 1));
    EXPECT_EQ(play.saved().GetInt("lastSelectedOwnedSneaker"), 1);
    EXPECT_EQ(play.saved().GetInt("DailyUnlockedSneakerCount"), 1);
  }
}

// The boss just beaten, won by the bot after a tripled payout, joins the team for a video.
TEST(ItemGifts, AfterATripledBossLevelTheCharacterIsClaimedForAVideo) {
  Playtest play({.level = 5,
                 .tuning = NormalLevels(R"("new_level_order_version_1_77": "Boss")"),
                 .scene = "Boss"});
  const int boss = play.saved().GetInt(key::kCurrentBossIndex);
  play.Run("ads finish\nuntil StartGame\nautoplay 1");
  play.Run("until ClaimCollectableReward 20\nwait 1\ntap ClaimCollectableReward");
  play.Run("until ClaimCharacterReward 8\nwait 0.5\ntap ClaimCharacterReward\nuntil marketPanel 6");
  EXPECT_TRUE(play.saved().GetBoolAt("OwnedPlayers", boss));
  EXPECT_EQ(play.saved().GetInt("lastSelectedOwnedPlayer"), boss);
  EXPECT_EQ(play.game().market.openPanelNumber, 12);
  EXPECT_THAT(play.EventsNamed("RW_SpecialOffer"), SizeIs(1));
}

}  // namespace
}  // namespace rimguard

namespace rimguard {
namespace {

struct RevealCase {
  MainCategories kind;
  std::string_view counterKey;
  int counter;
  bool newShop;
  // The last item revealed.
  int last;
};

// The win has stepped the counter past the item on offer. The new shop's bosses are a window
// that starts at character 12.
constexpr RevealCase kRevealCases[] = {
    {MainCategories::Hat, "CurrentShownHatIndex", 13, false, 12},
    {MainCategories::Sneaker, "CurrentShownSneakerIndex", 8, true, 7},
    {MainCategories::Player, "CurrentBossIndex", 5, false, 4},
    {MainCategories::Player, "CurrentBossIndex", 14, true, 24},
};

TEST(ItemGifts, AGiftRevealsItsKindUpToTheItemGiven) {
  for (const RevealCase& reveal : kRevealCases) {
    SCOPED_TRACE(reveal.counter);
    Playtest play(
        {.level = 3, .tuning = NormalLevels(reveal.newShop ? R"("Use New Market": true)" : "")});
    play.Until("startPanel");
    const std::string_view shownKey = Category(reveal.kind).shownKey;
    play.saved().SetBools(shownKey, std::vector<bool>(play.saved().GetBools(shownKey).size()));
    play.saved().SetInt(reveal.counterKey, reveal.counter);
    (play.game().hub->panels().*OfferOf(reveal.kind).panel)
        ->Get<ItemRewardPanelController>()
        ->MakeAllShownUntilCurrent();
    const std::vector<bool> shown = play.saved().GetBools(shownKey);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), true), reveal.last + 1);
    EXPECT_TRUE(shown[reveal.last]);
  }
}

}  // namespace
}  // namespace rimguard
