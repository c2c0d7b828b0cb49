#pragma once

#include "engine/scene/object.h"

namespace rimguard {

// Keeps the strip behind the banner advert standing on the bottom of the screen.
class BannerBackgroundController final : public Component {
 public:
  static constexpr float kHalfHeight = 160;

  // Whatever the scale of its ancestors.
  void SetGlobalScale(float yScale) {
    const float local = yScale / object().parent()->scale().y;
    object().SetLocalScale({1, local, 1});
    object().SetLocalPosition({object().localPosition().x, local * kHalfHeight, 0});
  }
};

}  // namespace rimguard
