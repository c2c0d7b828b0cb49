#pragma once

#include "engine/ui/raw_image.h"
#include "game/shop/market_catalogue.h"

namespace rimguard {

// Pictures of items, rendered from their models. Content renders them a few a frame, so that
// asking for a whole shop's worth costs no frame.
class ItemPictures : public Component {
 public:
  // Shows the item on `image`, at once if its picture is ready, else as soon as it is.
  virtual void Show(RawImage& image, ItemRef item) = 0;
};

}  // namespace rimguard
