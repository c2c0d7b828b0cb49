// The item buttons: an owned item is worn, a locked one is previewed with its way of unlocking.
#include "game/shop/market_controller.h"
#include "game/shop/preview_controller.h"

namespace rimguard {
namespace {

using M = MainCategories;
using P = PageCategories;

// The buy button of the page that holds a position.
P BuyPageOf(M category, int position) {
  // Works on display positions, not item codes. Ball position 5 belongs to StarBall, 6 and 17 to
  // AllStarBall, and 18 to EpicBall.
  switch (category) {
    case M::Player: return P::StarPlayer;
    case M::Sneaker: return position < 6 ? P::StarSneaker : P::AllStarSneaker;
    case M::Ball: return position < 6 ? P::StarBall : position < 18 ? P::AllStarBall : P::EpicBall;
    case M::Hat: return P::Hat;
    case M::Bag: return P::Bag;
    case M::Sleeve: return P::Sleeve;
    case M::Hoop: return P::Hoop;
    default: return P::Sticker;
  }
}

}  // namespace

void MarketController::Select(MainCategories category, int position) {
  if (Category(category).isShowcase()) {
    // lastSelected holds a slot number for a showcase, but an item code for the other shelves.
    shelf(category).lastSelected = position;
    ClearSelectedImages();
    SelectShowcase(category, position);
    return;
  }
  // From here on, ownership goes by the code, while page and price rules go by the position. The
  // two must not be swapped.
  const int code = ItemAt(category, position);
  shelf(category).lastSelected = code;
  ClearSelectedImages();
  if (Owns(category, code)) {
    SelectOwned(category, position, code);
  } else {
    SelectLocked(category, position, code);
  }
}

void MarketController::SelectOwned(MainCategories category, int position, int code) {
  // Rechecks the button because a locked item pressed before may have left it shown. Player
  // positions from 12 on belong to no selling page.
  if (category != M::Player || position < 12) CheckBuyButton(BuyPageOf(category, position));
  if (category == M::Sneaker) ShowBuyButton(P::AllStarSneaker, false);
  // These follow the check above, which may just have shown the same buttons.
  if (category == M::Ball && promptBall_) {
    ShowBuyButton(P::EpicBall, false);
    ShowBuyButton(P::AllStarBall, false);
  }
  if (category == M::Ball && epicBallsWithVideos_) ShowBuyButton(P::EpicBall, false);
  Equip({category, code});
  Rehighlight(category);
}

// A locked video item starts its video at once; one sold for gems offers the buy button.
void MarketController::SelectLocked(MainCategories category, int position, int code) {
  // Returns before any highlight or preview, so a video item changes nothing else on the screen
  // here.
  if (UnlocksByVideos(category, position)) {
    WatchVideo(Shelf(category).videoReward);
    return;
  }
  // Balls sell up to position 23, or just up to 5 while promptBall_ is on; players sell up to 11
  // and the rest up to 5.
  const bool sold = category == M::Ball      ? position < 6 || (position < 24 && !promptBall_)
                    : category == M::Sneaker ? position < 6
                    : category == M::Player  ? position < 12
                                             : position < 6;
  if (sold) ShowBuyButton(BuyPageOf(category, position), true);
  if (category == M::Sneaker && position > 23) return;
  if (ItemSlot* slot = SlotAt(category, position)) slot->image->sprite = slotSprites.active;
  PreviewItem({category, code});
}

void MarketController::SelectShowcase(MainCategories tab, int slot) {
  // A showcase slot stands for an item of some category. Ownership is asked by tab and slot, but
  // what gets worn and previewed is this item.
  const ItemRef item = Shelf(tab).showcase[slot];
  if (tab == M::Christmas) CheckBuyButton(P::Christmas);
  if (Owns(tab, slot)) {
    Equip(item);
    PreviewItem(item);
    AdjustSelectedImage();
    return;
  }
  if (tab == M::Special) {
    WatchVideo(Shelf(tab).videoReward);
  } else if (tab == M::Christmas) {
    const bool videos = tuning().giveChristmasItemsWithRewarded;
    if (slot == 0) {
      christmasTabText->text = "COMPLETE DUNK CONTEST TO UNLOCK";
    } else if (videos) {
      christmasTabText->text = "WATCH VIDEO TO UNLOCK";
      WatchVideo(Shelf(tab).videoReward);
    } else {
      christmasTabText->text = "UNLOCK RANDOM BY USING GEMS";
    }
    // Select has cleared the highlights, and nothing new is worn here, so they are drawn again.
    AdjustSelectedImage();
  }
}

}  // namespace rimguard
