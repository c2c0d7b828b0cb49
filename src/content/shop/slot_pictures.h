#pragma once

#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "game/shop/item_pictures.h"

namespace rimguard {

// Takes the shop's slot pictures from the item models, a few a frame, at stations far from the
// court where only its own cameras look. Pictures on screen are taken first, one begun a frame.
class SlotPictures final : public ItemPictures {
 public:
  static constexpr int kStations = 6;
  static constexpr int kPixels = 256;

  void Show(RawImage& image, ItemRef item) override;

 private:
  struct Picture {
    RenderTexturePtr texture;
    std::vector<Ref<RawImage>> users;
    bool taken = false;
  };
  struct Station {
    Ref<Camera> camera;
    Ref<Object> model;
    Picture* picture = nullptr;
    std::uint32_t drawnBefore = 0;
  };

  void OnCreate() override;
  void OnLateUpdate() override;

  using Entry = std::pair<const std::pair<int, int>, Picture>;

  // The first picture asked for that is on screen, else the first asked for.
  Entry* NextPicture();
  void Take(Station& station, ItemRef item, Picture& picture);

  std::map<std::pair<int, int>, Picture> pictures_;
  // Whose model is ready to be built, by the next frame.
  const Picture* prepared_ = nullptr;
  std::vector<Station> stations_;
};

}  // namespace rimguard
