// The frame of the shop screen: opening, side buttons, page tabs and the buy buttons they offer.
#include <optional>

#include "engine/core/log.h"
#include "game/common/tags.h"
#include "game/rewards/gem_counter.h"
#include "game/shop/market_controller.h"
#include "game/shop/snap_scrolling.h"

namespace rimguard {
namespace {

using M = MainCategories;
using P = PageCategories;

// The first and third strings double as tab texts: page tab 8 and the Christmas tab switch between
// them, and ApplyHintRule switches between the first two. SelectShowcase in the select code spells
// out its own copies, so a change of wording has to be made in both places.
constexpr std::string_view kWatchVideo = "WATCH VIDEO TO UNLOCK";
constexpr std::string_view kPlayMore = "PLAY MORE LEVELS TO UNLOCK";
constexpr std::string_view kUseGems = "UNLOCK RANDOM BY USING GEMS";

struct MainTab {
  int code;
  SideTab side;
  int pageTab;
  // The earn-gems button goes after the page tab has set it.
  bool earnOff = false;
};

// Maps the code passed to ChangeMainTab to a side column and the page tab opened in it. Code 6,
// for example, opens the sneaker column on page tab 4 with the earn button hidden. Codes 3 and 8
// have no row, so they fall back to the first one.
constexpr std::array<MainTab, 17> kMainTabs = {{
    {0, kPlayerSide, 1},
    {1, kSneakerSide, 2},
    {2, kAccessorySide, 12},
    {4, kAccessorySide, 11},
    {5, kAccessorySide, 13},
    {6, kSneakerSide, 4, true},
    {7, kSneakerSide, 5, true},
    {9, kBallSide, 6},
    {10, kBallSide, 7, true},
    {11, kBallSide, 8, true},
    {12, kPlayerSide, 9, true},
    {13, kPlayerSide, 10, true},
    {14, kHoopSide, 14},
    {15, kHoopSide, 15},
    {16, kHalloweenSide, 16},
    {17, kAchievementSide, 17},
    {18, kChristmasSide, 18},
}};

// ChangeTab itself acts on kOn and kOff. kHint and kOwnRule leave the earn button to ApplyPageTab,
// and kHint also keeps ChangeTab from making the buy check, which ApplyHintRule settles by page.
enum class Earn { kOn, kOff, kUnchanged, kHint, kOwnRule };

struct PageTabRule {
  int code;
  M category;
  // The buy button that ChangeTab checks once the page is up. It is empty where the page needs no
  // check, or where ApplyPageTab makes it, as for tabs 14 and 15.
  std::optional<P> buyCheck;
  Earn earn;
};

// A code here is also the index into pageTabs, so that list needs an entry for each code up to 18.
// Code 3 has no rule, and ChangeTab treats it as unknown.
constexpr std::array<PageTabRule, 18> kPageTabs = {{
    {1, M::Player, P::StarPlayer, Earn::kOn},
    {2, M::Sneaker, P::StarSneaker, Earn::kOn},
    {4, M::Sneaker, P::AllStarSneaker, Earn::kOff},
    {5, M::Sneaker, std::nullopt, Earn::kOff},
    {6, M::Ball, P::StarBall, Earn::kOn},
    {7, M::Ball, P::AllStarBall, Earn::kOwnRule},
    {8, M::Ball, P::EpicBall, Earn::kOwnRule},
    {9, M::Player, std::nullopt, Earn::kOff},
    {10, M::Player, std::nullopt, Earn::kOff},
    {11, M::Bag, P::Bag, Earn::kHint},
    {12, M::Hat, P::Hat, Earn::kHint},
    {13, M::Sleeve, P::Sleeve, Earn::kHint},
    {14, M::Hoop, std::nullopt, Earn::kOwnRule},
    {15, M::Sticker, std::nullopt, Earn::kOwnRule},
    {16, M::Special, std::nullopt, Earn::kOff},
    {17, M::Achievement, std::nullopt, Earn::kOff},
    {18, M::Player, P::Christmas, Earn::kOwnRule},
}};

const PageTabRule* FindPageTab(int code) {
  for (const PageTabRule& rule : kPageTabs) {
    if (rule.code == code) return &rule;
  }
  return nullptr;
}

// The positions that a buy button offers, by the page its pager stands on; -1 for none.
struct BuyCheck {
  P category;
  // The index is the pager's page, with later pages counted as the second. With StarPlayer's {0,
  // 6}, page 0 checks kSlotsPerPage positions from 0 on and page 1 those from 6 on. A check
  // without a pager uses the first entry.
  std::array<int, 2> firstPosition;
  int pager = -1;
};

constexpr std::array<BuyCheck, 11> kBuyChecks = {{
    {P::StarPlayer, {0, 6}, kStarPlayerPager},
    {P::StarSneaker, {0, -1}},
    {P::AllStarSneaker, {-1, -1}, kAllStarSneakerPager},
    {P::StarBall, {0, -1}},
    {P::AllStarBall, {6, 12}, kAllStarBallPager},
    {P::EpicBall, {18, -1}},
    {P::Hat, {0, -1}, kHatPager},
    {P::Bag, {0, -1}, kBagPager},
    {P::Sleeve, {0, -1}, kSleevePager},
    {P::Sticker, {0, -1}, kStickerPager},
    {P::Hoop, {0, -1}, kHoopPager},
}};

// Gives the shelf whose price and ownership a buy button goes by. A category without a case falls
// to Christmas, so a new page category needs its own case here, or SetScreen will print the
// Christmas price on its button.
M ShelfOfPage(P category) {
  switch (category) {
    case P::StarPlayer: return M::Player;
    case P::StarSneaker:
    case P::AllStarSneaker: return M::Sneaker;
    case P::StarBall:
    case P::AllStarBall:
    case P::EpicBall: return M::Ball;
    case P::Hat: return M::Hat;
    case P::Bag: return M::Bag;
    case P::Sleeve: return M::Sleeve;
    case P::Sticker: return M::Sticker;
    case P::Hoop: return M::Hoop;
    default: return M::Christmas;
  }
}

}  // namespace

// The camera is looked up by tag on each opening. The page is refreshed even when none is found.
void MarketController::OnEnable() {
  if (Object* camera = world().FindByTag(tag::kMarketCamera)) {
    marketCamera = camera->Get<Camera>();
    if (marketCamera) marketCamera->SetEnabled(true);
  }
  RefreshPage();
}

void MarketController::RefreshPage() {
  // A random draw flag or a disabled close button left from an earlier visit must not carry over
  // into this one.
  isRandomWorking = false;
  closeMarketButton->interactable = true;
  // The tuning is copied first, so that the shown flags that it forces hold from the first opening
  // on, and not from the second.
  SetRemoteVariables();
  LoadShopState();
  SetScreen();
  ChangeMainTab(game().market.openPanelNumber);
}

void MarketController::SetScreen() {
  ShowOwnedShowcaseCounters();
  const RemoteVariables& remote = tuning();
  sideButtons[kHoopSide].button->SetShown(TabShown(remote, M::Hoop));
  sideButtons[kHalloweenSide].button->SetShown(TabShown(remote, M::Special));
  sideButtons[kAchievementSide].button->SetShown(TabShown(remote, M::Achievement));
  sideButtons[kChristmasSide].button->SetShown(TabShown(remote, M::Christmas));
  for (const M id : {M::Sneaker, M::Player, M::Sleeve, M::Hat, M::Bag, M::Ball, M::Hoop, M::Sticker,
                     M::Special, M::Achievement, M::Christmas}) {
    SetTwoTabShownItems(id, showLockedBallItems_);
  }
  AdjustSelectedImage();
  AdjustDiscountIcons();
  AdjustNewItemTags();
  moneyLabel->Refresh();
  earnCoinText->text = fmt::format("+{}", remote.marketCoinEarnAmount);
  // The index in buyButtons is the PageCategories value itself, which is why the cast leads to the
  // right shelf. Pages without a bound button are skipped before their price text is touched.
  for (int kind = 0; kind < std::ssize(buyButtons); ++kind) {
    const BuyButton& buy = buyButtons[kind];
    if (!buy.button) continue;
    buy.priceText->text = fmt::format("{}", shelf(ShelfOfPage(P(kind))).price);
  }
  ShowSalePrices();
}

void MarketController::ChangeMainTab(int tabCode) {
  // Starts on the first row, so an unknown code opens the player column on page tab 1 instead of
  // leaving the shop blank.
  const MainTab* tab = &kMainTabs[0];
  for (const MainTab& candidate : kMainTabs) {
    if (candidate.code == tabCode) tab = &candidate;
  }
  for (const SideButton& side : sideButtons) side.tab->Hide();
  LayOutSideButtons(tab->side);
  // This has to come before ChangeTab: page tabs 14 and 15 can hide the earn button but do not
  // show it, so they rely on it being on already.
  SetEarnCoin(true);
  sideButtons[tab->side].tab->Show();
  ChangeTab(tab->pageTab);
  // Overrides what the page tab decided. Code 10 opens page tab 7, which shows the button while
  // promptBall_ is off, and this line hides it again.
  if (tab->earnOff) SetEarnCoin(false);
}

// Two columns 175 apart; the active button stands out towards its edge.
void MarketController::LayOutSideButtons(int activeSide) {
  constexpr float kStep = 175;
  // Row 0 of the left column is the player button itself, which gets back the height read here, so
  // repeated layouts do not drift.
  const float top = RectOf(*sideButtons[kPlayerSide].button).anchoredPosition().y;
  for (int side = 0; side < kSideCount; ++side) {
    SideButton& button = sideButtons[side];
    const bool left = side < kHalloweenSide;
    // The enum order decides the place. kBallSide is 3, so it stands in the left column at top -
    // 525; kAchievementSide is one past kHalloweenSide, so it stands in the right column at top -
    // 175, with x at 90 when active and 70 otherwise.
    const int row = left ? side : side - kHalloweenSide;
    const bool active = side == activeSide;
    const float x = (left ? -1.0F : 1.0F) * (active ? 90.0F : 70.0F);
    RectOf(*button.button).SetAnchoredPosition({x, top - kStep * static_cast<float>(row)});
    button.image->sprite = active ? button.active : button.normal;
  }
}

// Hides the elements of all page tabs before showing those of one, so an element listed by two
// tabs ends up visible. An unknown code stops after the hiding, with no page shown.
void MarketController::ChangeTab(int tabCode) {
  for (const PageTab& tab : pageTabs) {
    for (const Ref<Object>& element : tab.elements) element->Hide();
    if (tab.selectedImage) tab.selectedImage->Hide();
  }
  ClearSelectedImages();
  const PageTabRule* rule = FindPageTab(tabCode);
  if (rule == nullptr) {
    Log("Error Detected Tab Change");
    AdjustSelectedImage();
    return;
  }
  const PageTab& tab = pageTabs[tabCode];
  for (const Ref<Object>& element : tab.elements) element->Show();
  if (tab.selectedImage && rule->category != M::Special && rule->category != M::Achievement &&
      tabCode != 18) {
    tab.selectedImage->Show();
  }
  if (rule->earn == Earn::kOn) SetEarnCoin(true);
  if (rule->earn == Earn::kOff) SetEarnCoin(false);
  ApplyPageTab(tabCode);
  // Hint tabs and tab 18 have settled their buy button in ApplyPageTab, so they are left out here.
  if (rule->buyCheck && rule->earn != Earn::kHint && tabCode != 18) CheckBuyButton(*rule->buyCheck);
  if (rule->category == M::Special || rule->category == M::Achievement) {
    AdjustSelectedImage();
    // Their slots preview only what is owned, so until one is pressed the well shows who plays.
    PreviewItem({M::Player, shelf(M::Player).equipped});
  } else {
    RehighlightTab(rule->category);
  }
}

// What a page tab does beyond showing its elements.
void MarketController::ApplyPageTab(int tabCode) {
  const RemoteVariables& remote = tuning();
  switch (tabCode) {
    case 4: ShowBuyButton(P::AllStarSneaker, false); break;
    case 7:
      SetEarnCoin(!promptBall_);
      if (promptBall_) ShowBuyButton(P::AllStarBall, false);
      break;
    case 8: {
      const bool byVideo = promptBall_ || epicBallsWithVideos_;
      SetEarnCoin(!byVideo);
      // The page says how it sells: by videos, or by the buy button for gems.
      if (epicBallTabText) epicBallTabText->text = byVideo ? kWatchVideo : kUseGems;
      break;
    }
    case 10:
      // The tag goes once the pager stands on its second page. The size check covers a screen
      // bound with fewer than eight tags.
      if (pages[kEpicPlayerPager] == 1 && newItemTags.size() > 7) newItemTags[7]->Hide();
      break;
    case 11: ApplyHintRule(M::Bag, kBagPager, P::Bag, *bagTabText); break;
    case 12: ApplyHintRule(M::Hat, kHatPager, P::Hat, *hatTabText); break;
    case 13: ApplyHintRule(M::Sleeve, kSleevePager, P::Sleeve, *sleeveTabText); break;
    case 14:
    case 15: {
      const bool rewarded = tabCode == 14 ? rewardedHoops_ : rewardedStickers_;
      const P buy = tabCode == 14 ? P::Hoop : P::Sticker;
      // Both tabs make the buy check first and then, if their items are given for videos, hide the
      // buy and earn buttons. Otherwise the earn button stays as ChangeTab found it.
      CheckBuyButton(buy);
      if (rewarded) {
        ShowBuyButton(buy, false);
        SetEarnCoin(false);
      }
      break;
    }
    case 18:
      // One tuning flag switches the whole tab: with videos, the text asks for a video and both
      // the buy and earn buttons are hidden; with gems, the buy button shows while something is
      // left to draw.
      christmasTabText->text = remote.giveChristmasItemsWithRewarded ? kWatchVideo : kUseGems;
      ShowBuyButton(P::Christmas, false);
      CheckBuyButton(P::Christmas);
      SetEarnCoin(!remote.giveChristmasItemsWithRewarded);
      break;
    default: break;
  }
}

// The first page of hats, bags and sleeves sells for gems; the second for videos.
void MarketController::ApplyHintRule(MainCategories category, Pager pager, PageCategories buy,
                                     Text& hint) {
  // The flag is cleared even if no pager is bound, so one claim causes at most one jump.
  // ChangeMainPage moves at the end of the frame, so the branch below still goes by the page
  // recorded now.
  if (std::exchange(game().market.comingFromClaim, false) && pagers[pager].pager) {
    pagers[pager].pager->ChangeMainPage();
  }
  (void)category;
  if (pages[pager] != 0) {
    ShowBuyButton(buy, false);
    hint.text = kWatchVideo;
    SetEarnCoin(false);
  } else {
    hint.text = kPlayMore;
    SetEarnCoin(true);
    CheckBuyButton(buy);
  }
}

void MarketController::SetEarnCoin(bool shown) { earnCoinButton->SetShown(shown); }

// Returns null for a page whose button is not bound. The category is used as an index without a
// range check.
Object* MarketController::BuyButtonOf(PageCategories category) {
  const Ref<Object>& button = buyButtons[static_cast<int>(category)].button;
  return button ? button.get() : nullptr;
}

void MarketController::ShowBuyButton(PageCategories category, bool shown) {
  if (Object* button = BuyButtonOf(category)) button->SetShown(shown);
  // Handled apart from the buy button, so a page bound with just one of the two still works.
  const Ref<Object>& video = buyButtons[static_cast<int>(category)].videoButton;
  if (video) video->SetShown(shown);
}

// Starts from hidden and shows the button if the current page still has an item to win. A category
// without a row in kBuyChecks therefore stays hidden, as does a page whose items are all owned.
void MarketController::CheckBuyButton(PageCategories category) {
  ShowBuyButton(category, false);
  const RemoteVariables& remote = tuning();
  if (category == P::Christmas) {
    // Slot 0 is skipped because it is not part of the draw: SelectShowcase asks for the dunk
    // contest to unlock it.
    for (int slot = 1; slot < kSlotsPerPage; ++slot) {
      if (!Owns(M::Christmas, slot)) ShowBuyButton(category, true);
    }
    if (remote.giveChristmasItemsWithRewarded) ShowBuyButton(category, false);
    return;
  }
  for (const BuyCheck& check : kBuyChecks) {
    if (check.category != category) continue;
    // Pages past the second use the second entry: page 2 gives index 1.
    const int page = check.pager >= 0 ? std::min(pages[check.pager], 1) : 0;
    const int first = check.firstPosition[page];
    const M shelfId = ShelfOfPage(category);
    // A first position of -1 fails the condition at once, so nothing is checked and the button
    // stays hidden.
    for (int position = first; first >= 0 && position < first + kSlotsPerPage; ++position) {
      if (!Owns(shelfId, ItemAt(shelfId, position))) {
        ShowBuyButton(category, true);
        break;
      }
    }
  }
  // Comes after the ownership check because it overrules it: items given for videos are not sold,
  // even if some are still locked.
  if ((category == P::Hoop && rewardedHoops_) || (category == P::Sticker && rewardedStickers_)) {
    ShowBuyButton(category, false);
  }
}

}  // namespace rimguard
