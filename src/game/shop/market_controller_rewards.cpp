// The shop's side of rewarded videos: what it asks for, and what each result pays.
#include "engine/ui/ui_tweens.h"
#include "game/rewards/gem_counter.h"
#include "game/shell/ad_controller.h"
#include "game/shell/button_handler.h"
#include "game/shop/market_controller.h"
#include "game/shop/preview_controller.h"

namespace rimguard {
namespace {

using M = MainCategories;

// Asks for rewarded videos and pays out their results. WatchVideo leaves the reward type in the ad
// controller and GiveReward reads it back from there, so both fields must keep their values while
// the video plays. The type then leads to one of three payouts: a count towards the last pressed
// item, a random unlock, or gems. A video that was not completed pays nothing, though the first
// two paths still redraw the screen.
constexpr std::string_view kShopReward = "ShopReward";
constexpr int kGemsInFlight = 8;
// A gem starts every 0.2 seconds and flies for 0.5, so up to three are in the air at once.
constexpr float kGemSpacing = 0.2F;
constexpr float kGemFlightSeconds = 0.5F;

// The category whose last pressed item a video of that type counts for.
const MarketShelf* ShelfOfVideo(std::string_view rewardType) {
  for (const ItemCategory& category : kItemCategories) {
    const MarketShelf& shelf = Shelf(category.id);
    if (!shelf.videoReward.empty() && shelf.videoReward == rewardType) return &shelf;
  }
  return nullptr;
}

// Asked only after ShelfOfVideo found no shelf, so a type known to both would count for an item
// instead of unlocking at random.
bool IsRandomType(std::string_view type) {
  return type == "Ball" || type == "Bag" || type == "Sleeve" || type == "Hat" || type == "Sneaker";
}

}  // namespace

// Not during a random unlock's flicker, whose unlock a video's own would find busy and so lose.
void MarketController::WatchVideo(std::string_view rewardType) {
  if (isRandomWorking) return;
  // Marks the video as the shop's before it starts; GiveReward ignores any result without this
  // mark.
  ads().rewardType = kShopReward;
  ads().shopRewardType = rewardType;
  ads().ShowRewarded(saved().level());
}

void MarketController::GiveReward(bool completed) {
  if (ads().rewardType != kShopReward) return;
  const std::string type = ads().shopRewardType;
  const int level = saved().level();
  if (const MarketShelf* video = ShelfOfVideo(type)) {
    if (completed) {
      const std::string codeKey = fmt::format("{}Code", type);
      // A player's video is reported by OpenReward instead, with the name and the counts.
      if (type != "Player") {
        analytics().Event("RW_Shop", level,
                          {{"Type", type}, {codeKey, shelf(video->id).lastSelected}});
      }
      OpenReward(video->id, type);
      hub().VibratePop();
    }
    SetScreen();
  } else if (IsRandomType(type)) {
    if (completed) {
      analytics().Event("RW_Shop_Unlock", level, {{"Type", type}});
      // Goes straight to the unlock, past BuyRandomItem, which is where gems are taken.
      OpenRandomItem(VisibleRandomUnlock(type));
      hub().VibratePop();
    }
    SetScreen();
    // The result is used without a null test, so each name in IsRandomType needs a category.
    Rehighlight(FindCategory(type)->id);
  } else if (type == "Coin" && completed) {
    analytics().Event("RW_Shop_Unlock", level, {{"Type", "Coin"}});
    EarnCoin();
  }
}

// A ball or sneaker video unlocks from the page on screen.
std::string MarketController::VisibleRandomUnlock(std::string_view type) const {
  if (type != "Ball" && type != "Sneaker") return std::string(type);
  constexpr std::array<std::string_view, 3> kTiers = {"Star ", "All Star ", "Epic "};
  constexpr std::array<int, 3> kBallTabs = {6, 7, 8};
  constexpr std::array<int, 3> kSneakerTabs = {2, 4, 5};
  for (int tier = 0; tier < 3; ++tier) {
    const int tab = type == "Ball" ? kBallTabs[tier] : kSneakerTabs[tier];
    // The first tier whose tab is on screen wins: for "Ball", if tab 6 is hidden and tab 7 shown,
    // the result is "All Star Ball". With none shown it falls back to the star tier.
    const auto& elements = pageTabs[tab].elements;
    if (!elements.empty() && elements[0]->shown()) return fmt::format("{}{}", kTiers[tier], type);
  }
  return fmt::format("Star {}", type);
}

void MarketController::OpenReward(MainCategories category, std::string_view rewardType) {
  ShelfState& state = shelf(category);
  const ItemCategory& saved_ = Category(category);
  const int code = state.lastSelected;
  // Read again from the saved state, so that figures ShowOwnedShowcaseCounters raised for display
  // are not saved as watched videos.
  state.videos = saved().GetInts(saved_.videosKey);
  // A saved list may end before this item: with 4 entries and code 9 it grows to 10, the new ones
  // zero.
  state.videos.resize(std::max<std::size_t>(state.videos.size(), code + 1));
  const int watched = ++state.videos[code];
  saved().SetInts(saved_.videosKey, state.videos);
  // Saved before the goal is tested, so a video that does not yet unlock anything still counts
  // next time.
  saved().Save();
  const int needed = NeededVideos(category, code);
  const int level = saved().level();
  if (category == M::Player) {
    analytics().Event("RW_Shop", level,
                      {{"Type", rewardType},
                       {"Name", preview ? preview->GetPlayerTemplateName(code) : ""},
                       {"Needed Video Count", fmt::format("{}", needed)},
                       {"Watched Video Count", watched}});
  } else if (category == M::Sneaker || category == M::Special || category == M::Christmas) {
    analytics().Event(
        "RW_Shop", level,
        {{"Type", rewardType}, {"Needed Video Count", needed}, {"Watched Video Count", watched}});
  }
  // With 3 needed and 2 saved, this video makes it 3 and grants the item.
  if (watched >= needed) {
    if (category == M::Special || category == M::Christmas) {
      // The showcase slot and the item in it are owned separately: the slot is marked here, while
      // Grant marks the item in its own category.
      state.own[code] = true;
      saved().SetBools(saved_.ownedKey, state.own);
      const ItemRef item = Shelf(category).showcase[code];
      Grant(item);
      PreviewItem(item);
      CountUnlock(item.category);
    } else {
      Grant({category, code});
      Rehighlight(category);
      CountUnlock(category);
    }
  }
  hub().VibratePop();
  SaveShopState();
}

void MarketController::EarnCoin() {
  hub().VibratePop();
  const int amount = tuning().marketCoinEarnAmount;
  // Starts from the saved gems rather than from the shop's own copy, which is overwritten with the
  // result.
  totalMoney = saved().gems() + amount;
  // Unless the shop was opened by the market button, the level before the saved one is reported,
  // such as 11 for 12.
  const int level = saved().level() - (game().market.comeFromMarketButton ? 0 : 1);
  analytics().Report({.level = level,
                      .amount = amount,
                      .balance = totalMoney,
                      .reason = "Earned Coin From Market"});
  saved().SetInt(key::kGems, totalMoney);
  saved().Save();
  // Only a show: the gems are already saved, so nothing is lost if the animation is cut short.
  Run(ShowGems());
  SetScreen();
}

Sequence MarketController::ShowGems() {
  for (int i = 0; i < kGemsInFlight; ++i) {
    Object& gem = gemImage.SpawnUnder(*gemLayer);
    gem.SetLocalScale(1.1F);
    RectOf(gem).SetCanvasPosition(RectOf(*earnCoinButton).canvasPosition());
    MoveOnCanvasTo(gem, RectOf(*moneyLabel->icon).canvasPosition(), kGemFlightSeconds)
        .OnComplete([this, target = Ref<Object>(gem)] {
          hub().VibratePeek();
          if (target) target->Destroy();
        });
    co_await Seconds(kGemSpacing);
  }
}

}  // namespace rimguard
