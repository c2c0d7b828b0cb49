#pragma once

#include <chrono>
#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "game/shop/item_pictures.h"

namespace rimguard {

// Takes the shop's slot pictures from the item models, one begun a frame, at stations far from the
// court where only its own cameras look. Pictures on screen are taken first, then the others the
// shop asked for, and while the main menu waits for a touch, every page's in the order the shop
// opens them. One lives for the whole run and keeps its pictures across scenes and openings.
class SlotPictures final : public ItemPictures {
 public:
  static constexpr int kStations = 6;
  // What preparing models may take of a frame.
  static constexpr std::chrono::microseconds kWorkPerFrame{250};

  // The run's one, made on first use.
  static SlotPictures& Of(World& world);

  void Show(RawImage& image, ItemRef item) override;
  // Whether the image shows a picture that has been taken.
  bool Shows(const RawImage& image) const;

 private:
  struct Picture {
    // Sized when it is taken.
    std::shared_ptr<RenderTexture> texture;
    // The images that show it.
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

  using Key = std::pair<int, int>;
  using Entry = std::pair<const Key, Picture>;

  static Key KeyOf(ItemRef item) { return {static_cast<int>(item.category), item.code}; }
  Picture& PictureOf(ItemRef item);
  // The first picture asked for that is on screen, else the first asked for in the order in which
  // the shop opens its pages, else the first of the pages' while the menu waits. Pictures of a tab
  // that the shop does not offer are taken only on screen.
  Entry* NextPicture();
  Entry* NextAhead();
  std::size_t OpeningPlace(const Key& key) const;
  void ForgetLost();
  bool Busy(const Picture& picture) const;
  bool MenuWaits();
  void Take(Station& station, ItemRef item, Picture& picture);

  std::map<Key, Picture> pictures_;
  // Every page's items, in the order in which the shop opens them, and how far they are taken.
  std::vector<ItemRef> ahead_;
  std::size_t nextAhead_ = 0;
  // Each of those items' place in that order.
  std::map<Key, std::size_t> openingOrder_;
  // Whose model is ready to be built, by the next frame.
  const Picture* prepared_ = nullptr;
  std::vector<Station> stations_;
};

}  // namespace rimguard
