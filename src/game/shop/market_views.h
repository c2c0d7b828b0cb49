#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/shop/market_catalogue.h"

// The pieces of the shop screen that the shop changes, as content binds them.
namespace rimguard {

class SnapScrolling;

// One item button of a grid. Its badges are named by what they do.
struct ItemSlot {
  Ref<Button> button;
  // The plate, which the highlight and the flicker change.
  Ref<Image> image;
  // The item's own picture, rendered from its model.
  Ref<RawImage> picture;
  // Drawn over the plate in place of the picture when the item may not be seen.
  Ref<Image> mystery;
  Ref<Object> padlock;
  Ref<Object> videoBadge;
  Ref<Text> counterText;
  Ref<Object> saleBadge;
  Ref<Image> saleImage;
  Ref<Text> saleText;
};

// Six slots that show the display positions from `firstPosition` on.
struct SlotContainer {
  Ref<Object> node;
  int firstPosition = 0;
  std::vector<ItemSlot> slots;
};

// The slot plates, the item's own and the equipped item's highlight, and the marks that hide an
// item that may not be seen.
struct SlotSprites {
  Sprite normal;
  Sprite active;
  Sprite questionMark;
  Sprite lockImage;
  // On the slot of an item that is wearing nothing.
  Sprite none;
};

// A random unlock's button, with the normal price and the sale block under a sale.
struct BuyButton {
  Ref<Object> button;
  Ref<Text> priceText;
  Ref<Object> saleBlock;
  Ref<Text> salePriceText;
  // The same draw paid with a video, on the pages whose category offers one; it stands and goes
  // with the button.
  Ref<Object> videoButton;
};

// A side button of the shop's columns, with the sale badge it wears under a sale.
struct SideButton {
  Ref<Object> button;
  Ref<Image> image;
  Sprite normal;
  Sprite active;
  Ref<Object> saleBadge;
  Ref<Image> saleImage;
  Ref<Text> saleText;
  // The root of the page tabs it shows.
  Ref<Object> tab;
};

// A grid of several pages that the player drags through.
struct PagerView {
  // Shown while this pager's page tab is.
  Ref<Object> tab;
  Ref<SnapScrolling> pager;
  // The scroll view over the pages.
  Ref<Object> scroller;
  // The pagination dots, one a page. A dot's child "On" is lit on its page.
  std::vector<Ref<Object>> dots;
  Ref<Object> dotsParent;
};

// A page tab: what it shows, and the highlight under its button.
struct PageTab {
  std::vector<Ref<Object>> elements;
  Ref<Object> selectedImage;
};

enum SideTab : int {
  kPlayerSide,
  kSneakerSide,
  kAccessorySide,
  kBallSide,
  kHoopSide,
  kHalloweenSide,
  kAchievementSide,
  kChristmasSide,
  kSideCount,
};

}  // namespace rimguard
