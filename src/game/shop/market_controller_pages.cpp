// What follows a pager's page: its dots, its page field and the buttons that depend on the page.
#include "game/shop/market_controller.h"

namespace rimguard {
namespace {

using M = MainCategories;
using P = PageCategories;

// The order in which the pagers are asked which of them is on screen.
constexpr std::array<Pager, kPagerCount> kSearchOrder = {
    kStarPlayerPager, kSleevePager,        kAllStarBallPager, kAllStarSneakerPager, kHatPager,
    kBagPager,        kAllStarPlayerPager, kEpicPlayerPager,  kHoopPager,           kStickerPager};

}  // namespace

// Applies the page to the first pager in kSearchOrder whose tab is shown and then returns, so no
// later pager is touched even if its tab is shown too. Without such a tab nothing changes.
void MarketController::ChangePageIcon(int pageNumber) {
  for (const Pager pager : kSearchOrder) {
    PagerView& view = pagers[pager];
    if (!view.tab || !view.tab->shown()) continue;
    const int last = static_cast<int>(view.dots.size()) - 1;
    // With three dots, page 5 becomes 2 and -1 becomes 0. Without dots last is -1, and the inner
    // max keeps the clamp's bounds in order.
    const int page = std::clamp(pageNumber, 0, std::max(last, 0));
    for (int dot = 0; dot <= last; ++dot) {
      view.dots[dot]->Find("On")->SetShown(dot == page);
    }
    // CandidatePage reads this to decide which positions a random unlock may pick from.
    pages[pager] = page;
    const bool first = page == 0;
    const auto hint = [&](M category, P buy, Text& text) {
      text.text = first ? "PLAY MORE LEVELS TO UNLOCK" : "WATCH VIDEO TO UNLOCK";
      earnCoinButton->SetShown(first);
      if (first) {
        CheckBuyButton(buy);
      } else {
        ShowBuyButton(buy, false);
        RehighlightTab(category);
      }
    };
    switch (pager) {
      case kStarPlayerPager: CheckBuyButton(P::StarPlayer); break;
      case kSleevePager: hint(M::Sleeve, P::Sleeve, *sleeveTabText); break;
      case kHatPager: hint(M::Hat, P::Hat, *hatTabText); break;
      case kBagPager: hint(M::Bag, P::Bag, *bagTabText); break;
      case kAllStarBallPager:
        CheckBuyButton(P::AllStarBall);
        // Comes after the check, so the button ends up hidden whatever the check decided.
        if (promptBall_) {
          earnCoinButton->Hide();
          ShowBuyButton(P::AllStarBall, false);
        }
        break;
      case kAllStarSneakerPager:
        earnCoinButton->Hide();
        ShowBuyButton(P::AllStarSneaker, false);
        CheckBuyButton(P::AllStarSneaker);
        // Refreshes the sneaker buttons as well, which hides the all-star one again after the
        // check above.
        RehighlightTab(M::Sneaker);
        break;
      case kEpicPlayerPager:
        // The eighth tag belongs to the first page only, so it follows the page as well as the
        // trend.
        if (newItemTags.size() > 7) newItemTags[7]->SetShown(first && TrendTagsShown());
        break;
      default: break;
    }
    return;
  }
}

}  // namespace rimguard
