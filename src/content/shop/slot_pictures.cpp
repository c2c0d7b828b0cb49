#include "content/shop/slot_pictures.h"

#include "content/characters/character.h"
#include "content/items/item_model.h"
#include "content/shop/market_widgets.h"
#include "engine/input/screen.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/game.h"
#include "game/common/layers.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr Vec3 kFirstStation{600, 0, 600};
constexpr float kStationSpacing = 40;
constexpr float kFieldOfView = 24;
// From the front, a little from the right and above, as the gallery takes them.
constexpr Vec3 kViewFrom{0.35F, 0.3F, 1};
// A picture's side is a pixel for each pixel of its place on the slot's face, at most as many as a
// phone 1080 pixels across shows, to the nearest whole block: a driver lays out a texture's rows in
// blocks of kBlockPixels, and another length pays for the rest of its last block. A software
// renderer keeps every picture in the process's memory, so a smaller screen keeps smaller ones.
constexpr float kPlaceUnits = kSlotSize.x - 2 * kSlotFaceMargin;
constexpr int kBlockPixels = 16;

Atmosphere StudioLight() {
  Atmosphere light;
  light.sunDirection = {-0.3F, -0.75F, -0.6F};
  light.sunStrength = 0.8F;
  light.skyFill = Rgb(0xC8D6F2);
  light.groundFill = Rgb(0xD2C4B8);
  light.fogDensity = 0;
  return light;
}

Object& BuildPictured(World& world, ItemRef item) {
  if (item == kMascotItem) {
    Object& root = world.Create("Item");
    Object& mascot = BuildMascot(world).object();
    mascot.SetParent(root);
    mascot.SetLocalScale(0.35F);
    mascot.SetLocalPose({{0, -0.47F, 0}, Yaw(20)});
    return root;
  }
  return BuildItemModel(world, item.category, item.code);
}

// The first page of each side button's first tab, then the other pages, each in slot order. A tab
// that the shop does not offer is left out: its pictures are taken only once they are on screen.
std::vector<ItemRef> PagesInOpeningOrder(const RemoteVariables& tuning) {
  using M = MainCategories;
  constexpr std::array kOpened = {M::Player,  M::Sneaker,     M::Hat,      M::Bag,
                                  M::Sleeve,  M::Ball,        M::Hoop,     M::Sticker,
                                  M::Special, M::Achievement, M::Christmas};
  std::vector<ItemRef> items;
  for (const bool first : {true, false}) {
    for (const M id : kOpened) {
      if (!TabShown(tuning, id)) continue;
      const MarketShelf& shelf = Shelf(id);
      for (std::size_t page = first ? 0 : 1; page < (first ? 1 : shelf.pages.size()); ++page) {
        for (int slot = 0; slot < kSlotsPerPage; ++slot) {
          const int code = FindItemAtPosition(tuning, shelf.pages[page] + slot, id);
          if (code == 0 && shelf.zeroIsNone) continue;
          items.push_back(Category(id).isShowcase() ? shelf.showcase[code] : ItemRef{id, code});
        }
      }
    }
  }
  return items;
}

// The pictures have no shadows, so a character in one need not be dressed for a shadow.
void CastNoShadows(Object& object) {
  if (auto* skin = object.Get<SkinnedMeshRenderer>()) skin->material.castsShadow = false;
  for (Object* child : object.children()) CastNoShadows(*child);
}

}  // namespace

SlotPictures& SlotPictures::Of(World& world) {
  if (auto* made = world.First<SlotPictures>()) return *made;
  Object& object = world.Create("Slot Pictures");
  object.KeepAcrossScenes();
  return object.Add<SlotPictures>();
}

void SlotPictures::OnCreate() {
  ahead_ = PagesInOpeningOrder(world().Shared<Game>().tuning);
  for (std::size_t i = 0; i < ahead_.size(); ++i) openingOrder_.try_emplace(KeyOf(ahead_[i]), i);
  const float distance = 0.5F * 1.08F / std::sin(glm::radians(kFieldOfView / 2));
  for (int i = 0; i < kStations; ++i) {
    Object& camera = world().Create("Slot Picture Camera");
    camera.SetParent(object());
    const Vec3 station = kFirstStation + Vec3(kStationSpacing * static_cast<float>(i), 0, 0);
    camera.SetPose({station + Direction(kViewFrom) * distance, Facing(-kViewFrom)});
    auto& lens = camera.Add<Camera>();
    lens.fieldOfView = kFieldOfView;
    lens.fitsShorterSide = true;
    lens.nearPlane = distance / 4;
    lens.farPlane = distance * 3;
    lens.shadowDistance = 0;
    lens.layerMask = LayerBit(layer::kItemPicture);
    lens.offscreen = true;
    lens.backdrop = Color{0, 0, 0, 0};
    lens.atmosphere = StudioLight();
    stations_.push_back({.camera = lens});
  }
}

SlotPictures::Picture& SlotPictures::PictureOf(ItemRef item) {
  Picture& picture = pictures_[KeyOf(item)];
  if (!picture.texture) picture.texture = std::make_shared<RenderTexture>();
  return picture;
}

void SlotPictures::Show(RawImage& image, ItemRef item) {
  Picture& picture = PictureOf(item);
  image.texture = picture.texture;
  // Kept once the picture is taken too: one that a lost context takes is taken again first where
  // it is on screen.
  const bool known = std::any_of(picture.users.begin(), picture.users.end(),
                                 [&](const Ref<RawImage>& user) { return user.get() == &image; });
  if (!known) picture.users.emplace_back(image);
}

bool SlotPictures::Shows(const RawImage& image) const {
  return std::any_of(pictures_.begin(), pictures_.end(), [&](const Entry& entry) {
    return entry.second.taken && entry.second.texture == image.texture;
  });
}

// A station is free once its camera has been drawn since it was given its picture. Building a
// model can cost a player's whole mesh, so its costliest part is prepared in steps, as many a frame
// as fit in kWorkPerFrame, and the model is built in a frame of its own after the last step.
void SlotPictures::OnLateUpdate() {
  ForgetLost();
  for (Station& station : stations_) {
    if (station.picture == nullptr || station.camera->timesDrawn == station.drawnBefore) continue;
    station.picture->taken = true;
    station.picture = nullptr;
    station.camera->target = nullptr;
    if (station.model) station.model->Destroy();
  }
  const auto start = std::chrono::steady_clock::now();
  bool stepped = false;
  while (std::chrono::steady_clock::now() - start < kWorkPerFrame) {
    const auto free = std::find_if(stations_.begin(), stations_.end(),
                                   [](const Station& station) { return !station.picture; });
    Entry* next = free == stations_.end() ? nullptr : NextPicture();
    if (next == nullptr) return;
    const ItemRef item{static_cast<MainCategories>(next->first.first), next->first.second};
    if (prepared_ == &next->second) {
      if (stepped) return;
      Take(*free, item, next->second);
      prepared_ = nullptr;
      return;
    }
    if (PrepareItemModel(world(), item.category, item.code)) prepared_ = &next->second;
    stepped = true;
  }
}

// A lost context takes the pictures with it, and they are taken again in the usual order.
void SlotPictures::ForgetLost() {
  for (auto& [key, picture] : pictures_) {
    if (!picture.taken || picture.texture->holdsDrawing) continue;
    picture.taken = false;
    nextAhead_ = 0;
  }
}

SlotPictures::Entry* SlotPictures::NextPicture() {
  Entry* waiting = nullptr;
  std::size_t waitingPlace = 0;
  for (Entry& entry : pictures_) {
    Picture& picture = entry.second;
    std::erase_if(picture.users, [](const Ref<RawImage>& user) { return !user; });
    if (picture.taken || picture.users.empty() || Busy(picture)) continue;
    for (const Ref<RawImage>& user : picture.users) {
      if (user->active()) return &entry;
    }
    // One off screen in a tab that the shop does not offer may never be seen.
    const std::size_t place = OpeningPlace(entry.first);
    if (place == ahead_.size() || (waiting != nullptr && place >= waitingPlace)) continue;
    waiting = &entry;
    waitingPlace = place;
  }
  return waiting != nullptr ? waiting : NextAhead();
}

std::size_t SlotPictures::OpeningPlace(const Key& key) const {
  const auto found = openingOrder_.find(key);
  return found == openingOrder_.end() ? ahead_.size() : found->second;
}

SlotPictures::Entry* SlotPictures::NextAhead() {
  if (!MenuWaits()) return nullptr;
  for (; nextAhead_ < ahead_.size(); ++nextAhead_) {
    PictureOf(ahead_[nextAhead_]);
    auto& entry = *pictures_.find(KeyOf(ahead_[nextAhead_]));
    if (!entry.second.taken && !Busy(entry.second)) return &entry;
  }
  return nullptr;
}

bool SlotPictures::Busy(const Picture& picture) const {
  return std::any_of(stations_.begin(), stations_.end(),
                     [&](const Station& s) { return s.picture == &picture; });
}

bool SlotPictures::MenuWaits() {
  const Ref<ButtonHandler>& hub = world().Shared<Game>().hub;
  return hub && hub->panels().startPanel && hub->panels().startPanel->shown();
}

void SlotPictures::Take(Station& station, ItemRef item, Picture& picture) {
  const Vec3 spot =
      station.camera->object().position() - Direction(kViewFrom) * (station.camera->nearPlane * 4);
  Object& model = BuildPictured(world(), item);
  model.SetPosition(spot);
  // Kept with the stations, so that a scene load cannot take a model from under its camera.
  model.SetParent(object());
  model.SetLayerOfTree(layer::kItemPicture);
  CastNoShadows(model);
  station.model = model;
  station.picture = &picture;
  station.drawnBefore = station.camera->timesDrawn;
  const float pixelsPerUnit = std::min(world().Shared<Screen>().pixelsPerUnit(), 1.0F);
  const float blocks = std::round(kPlaceUnits * pixelsPerUnit / kBlockPixels);
  picture.texture->size = glm::ivec2(kBlockPixels * std::max(static_cast<int>(blocks), 1));
  station.camera->target = picture.texture;
}

}  // namespace rimguard
