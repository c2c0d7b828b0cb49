/*
 * Finds the camera behind a raw image and gives it a render texture of the image's own shape.
 * OnCreate picks the camera, or logs and disables the component, and CheckAspect then runs on each
 * late update but builds a texture just when the shape has changed.
 */
#include "game/shop/render_texture_rescaler.h"

#include "engine/core/log.h"
#include "engine/ui/rect.h"
#include "game/common/tags.h"
#include "game/shell/button_handler.h"

namespace rimguard {

// The shop's camera while the shop is open, else the rewards'.
void RenderTextureRescaler::OnCreate() {
  rawImage = object().Get<RawImage>();
  const bool inShop = game().hub && game().hub->InMarket();
  if (Object* found = world().FindByTag(inShop ? tag::kMarketCamera : tag::kRewardCamera)) {
    cameraToUpdate = found->Get<Camera>();
  }
  if (!cameraToUpdate) {
    Log("You need to define a camera that receives the Render Texture!");
    SetEnabled(false);
    return;
  }
  currentTexture = rawImage->texture;
  CheckAspect();
}

void RenderTextureRescaler::CheckAspect() {
  const Vec2 size = RectOf(*this).extent();
  // An image not laid out yet has no height, and dividing by it would give a useless aspect.
  if (size.y <= 0) return;
  const float a = size.x / size.y;
  if (a == aspect && currentTexture) return;
  aspect = a;
  auto texture = std::make_shared<RenderTexture>();
  // An image of 300 by 200 has an aspect of 1.5, so at the default resolution the texture is 768
  // by 512.
  texture->size = {static_cast<int>(aspect * static_cast<float>(targetResolution)),
                   targetResolution};
  currentTexture = texture;
  rawImage->texture = currentTexture;
  cameraToUpdate->target = currentTexture;
}

}  // namespace rimguard
