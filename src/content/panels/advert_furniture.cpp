// What the adverts need of the interface.
#include "content/panels/panels.h"
#include "content/ui/widget.h"
#include "game/shell/banner_background_controller.h"

namespace rimguard {

void BuildAdvertFurniture(Object& canvas, ButtonHandler& hub) {
  // Flat until a network that has banners gives it their height.
  const Place strip{.size = {0, 2 * BannerBackgroundController::kHalfHeight},
                    .anchorMin = anchor::kBottomLeft,
                    .anchorMax = anchor::kBottomRight};
  Widget(canvas)
      .Picture({.fill = kInk}, strip)
      .node()
      .Add<BannerBackgroundController>()
      .SetGlobalScale(0);

  const Widget notice = Widget(canvas).Picture(CardPlate(hue::kRed, 50), Sized({860, 180}));
  TextStyle style = LetteringOn(hue::kRed, 62);
  style.iconBefore = "video";
  notice.Label("No video available", FaceOf({40, 20}), style);
  notice.node().name = "noAdsAvailableObject";
  hub.panels().noAdsAvailableObject = notice.Hidden();
}

}  // namespace rimguard
