// The item grid: what each slot shows and whether it can be pressed, and the equipped highlight.
#include "game/shop/item_pictures.h"
#include "game/shop/market_controller.h"
#include "game/shop/preview_controller.h"

namespace rimguard {
using M = MainCategories;
using P = PageCategories;

// Draws the item grid and marks what is equipped. DrawSlot turns a slot's position into an item
// code, asks the shelf whether that item is shown and owned, and adds a padlock or a video counter
// if it is locked, while PaintSlot picks the images. The highlight is nothing but the slot's plate
// sprite, so drawing a slot again also wipes its highlight, and highlighting has to follow the
// drawing.
void MarketController::SetTwoTabShownItems(MainCategories category, bool display) {
  for (SlotContainer& container : shelf(category).pages) {
    for (int i = 0; i < std::ssize(container.slots); ++i) {
      DrawSlot(category, container.firstPosition + i, container.slots[i], display);
    }
  }
}

// Whether a locked item at that position is unlocked by its own video counter.
bool MarketController::UnlocksByVideos(MainCategories category, int position) const {
  const RemoteVariables& remote = tuning();
  switch (category) {
    // These limits are positions in the display order, not item codes: position 29 of the players
    // keeps its padlock, position 30 gets a counter.
    case M::Player: return position >= 30;
    case M::Hat:
    case M::Bag:
    case M::Sleeve: return position >= 6;
    case M::Sneaker: return position >= 18;
    case M::Ball: return position >= 18 && (promptBall_ || epicBallsWithVideos_);
    case M::Hoop: return rewardedHoops_;
    case M::Sticker: return rewardedStickers_;
    case M::Special: return true;
    // Position 0 keeps its padlock even with the flag on. Candidates skips the same slot, so a
    // random unlock cannot pick it either.
    case M::Christmas: return position > 0 && remote.giveChristmasItemsWithRewarded;
    default: return false;
  }
}

void MarketController::DrawSlot(MainCategories category, int position, ItemSlot& slot,
                                bool display) {
  // In a showcase the position is itself the code. Elsewhere the display order translates it, and
  // a code outside the shown list counts as not shown.
  const int code = Category(category).isShowcase() ? position : ItemAt(category, position);
  const ShelfState& state = shelf(category);
  const bool shown = code >= 0 && code < std::ssize(state.shown) && state.shown[code];
  slot.padlock->Hide();
  slot.videoBadge->Hide();
  // With display set, the picture of an item that is not shown is drawn too, but the button
  // follows shown alone and stays unpressable.
  PaintSlot(category, code, slot, slotSprites.normal, shown || display);
  slot.button->interactable = shown;
  if (!shown || Owns(category, code)) return;

  if (category == M::Achievement) {
    slot.padlock->Show();
    slot.button->interactable = false;
  } else if (UnlocksByVideos(category, position)) {
    const int watched = state.videos[code];
    const int needed = NeededVideos(category, code);
    slot.counterText->text = fmt::format("{}/{}", watched, needed);
    // With 2 of 3 videos watched the text reads 2/3 and the badge is visible. At 3/3 it is hidden.
    slot.videoBadge->SetShown(watched < needed);
  } else {
    slot.padlock->Show();
  }
}

void MarketController::PaintSlot(MainCategories category, int code, ItemSlot& slot,
                                 const Sprite& plate, bool showItem) {
  slot.image->sprite = plate;
  // On such a shelf code 0 means wearing nothing, so the picture is hidden and the mystery image
  // carries the "none" sprite instead.
  const bool none = showItem && code == 0 && Shelf(category).zeroIsNone;
  slot.picture->object().SetShown(showItem && !none);
  slot.mystery->object().SetShown(!showItem || none);
  slot.mystery->sprite = none       ? slotSprites.none
                         : useLock_ ? slotSprites.lockImage
                                    : slotSprites.questionMark;
  if (!showItem || none || !pictures) return;
  const ItemRef item =
      Category(category).isShowcase() ? Shelf(category).showcase[code] : ItemRef{category, code};
  pictures->Show(*slot.picture, item);
}

ItemSlot* MarketController::SlotAt(MainCategories category, int position) {
  for (SlotContainer& container : shelf(category).pages) {
    // The page whose range holds the position wins: with a firstPosition of 6, position 8 gives
    // index 2, while position 5 gives -1 and the search moves on.
    const int index = position - container.firstPosition;
    if (index >= 0 && index < std::ssize(container.slots)) return &container.slots[index];
  }
  return nullptr;
}

void MarketController::ClearSelectedImages() {
  // Goes over every shelf, because an equipped item may be lit in a showcase slot rather than on
  // the shelf of its own category.
  for (ShelfState& state : shelves) {
    for (SlotContainer& container : state.pages) {
      for (ItemSlot& slot : container.slots) slot.image->sprite = slotSprites.normal;
    }
  }
}

void MarketController::AdjustSelectedImage() {
  for (const M id :
       {M::Player, M::Sneaker, M::Sleeve, M::Bag, M::Hat, M::Ball, M::Sticker, M::Hoop}) {
    HighlightEquipped(id);
  }
}

// Items outside the display orders light their showcase slot instead.
void MarketController::HighlightEquipped(MainCategories category) {
  const int code = shelf(category).equipped;
  ItemSlot* slot = nullptr;
  const ShowcasePlace place = ShowcaseOf({category, code});
  if (place.slot >= 0) {
    slot = SlotAt(place.tab, place.slot);
  } else {
    slot = SlotAt(category, PositionOf(category, code));
  }
  // The slot is null when no page holds the position, and then nothing is lit.
  if (slot != nullptr) slot->image->sprite = slotSprites.active;
}

// Clearing wipes the highlights of all categories and only this one is lit again here.
// RehighlightTab adds the others afterwards.
void MarketController::Rehighlight(MainCategories category) {
  ClearSelectedImages();
  RefreshBuyButtonOfEquipped(category);
  HighlightEquipped(category);
  PreviewItem({category, shelf(category).equipped});
}

void MarketController::RehighlightTab(MainCategories category) {
  Rehighlight(category);
  AdjustSelectedImage();
}

void MarketController::RefreshBuyButtonOfEquipped(MainCategories category) {
  const int p = PositionOf(category, shelf(category).equipped);
  switch (category) {
    case M::Player:
      if (p < 12) CheckBuyButton(P::StarPlayer);
      break;
    case M::Sneaker:
      if (p < 6) CheckBuyButton(P::StarSneaker);
      if (p >= 6 && p < 18) CheckBuyButton(P::AllStarSneaker);
      ShowBuyButton(P::AllStarSneaker, false);
      break;
    case M::Ball:
      // Position 5 checks the star button, 17 the all-star one and 23 the epic one; from 24 on
      // none is checked. The hiding below comes after the check so that it has the last word.
      if (p < 24) CheckBuyButton(p < 6 ? P::StarBall : p < 18 ? P::AllStarBall : P::EpicBall);
      if (promptBall_) ShowBuyButton(P::AllStarBall, false);
      if (promptBall_ || epicBallsWithVideos_) ShowBuyButton(P::EpicBall, false);
      break;
    case M::Hat: CheckBuyButton(P::Hat); break;
    case M::Bag: CheckBuyButton(P::Bag); break;
    case M::Sleeve: CheckBuyButton(P::Sleeve); break;
    case M::Hoop: CheckBuyButton(P::Hoop); break;
    case M::Sticker: CheckBuyButton(P::Sticker); break;
    default: break;
  }
}

// Garments are tried on the player the user wears.
void MarketController::PreviewItem(ItemRef item) {
  if (!preview) return;
  preview->Show(item, shelf(M::Player).equipped);
}

}  // namespace rimguard
