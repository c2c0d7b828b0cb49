#pragma once

#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "game/common/game_component.h"

namespace rimguard {

// Keeps a camera's render texture the shape of the image that shows it, so that the picture fills
// the image undistorted. Its height stays `targetResolution` whatever the screen.
class RenderTextureRescaler final : public GameComponent {
 public:
  int targetResolution = 512;
  // Width over height of the image; 0 until it has been measured.
  float aspect = 0;
  Ref<Camera> cameraToUpdate;
  RenderTexturePtr currentTexture;
  Ref<RawImage> rawImage;

 private:
  void OnCreate() override;
  void OnLateUpdate() override { CheckAspect(); }

  void CheckAspect();
};

}  // namespace rimguard
