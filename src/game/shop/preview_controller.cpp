/*
 * Builds the model that stands before the shop's camera and dresses the preview player. Show picks
 * a method by the item's category, and each of them ends in Place, which destroys the previous
 * model, spawns the new one from its template and poses it under the stage. A garment goes on a
 * freshly placed player through its MenuPlayerController, which starts from the equipped items.
 * OnUpdate then keeps turning whatever currentObject holds, until DestroyPreviews clears it.
 */
#include "game/shop/preview_controller.h"

#include "engine/animation/animator.h"
#include "game/common/character_rig.h"
#include "game/common/layers.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

using M = MainCategories;

constexpr Vec3 kPlayerSpot{0, 0.75F, -8};
constexpr Vec3 kPlayerTilt{15, 0, 0};
constexpr Vec3 kFarSpot{0, 3.75F, -15};
constexpr Vec3 kUpright{0, 0, 0};

// Searches depth first, the object itself before its children, and returns the first rig found, or
// null if the tree has none.
CharacterRig* FindRig(Object& object) {
  if (auto* rig = object.Get<CharacterRig>()) return rig;
  for (Object* child : object.children()) {
    if (CharacterRig* rig = FindRig(*child)) return rig;
  }
  return nullptr;
}

}  // namespace

void MenuPlayerController::OnEnable() {
  // Zeroes the selections first, because a Change call ignores a code its category does not have;
  // such a slot then reads 0 and not a leftover from the last time.
  sneakerSelection = hatSelection = bagSelection = sleeveSelection = 0;
  ChangeShoes(EquippedItem(saved(), M::Sneaker));
  ChangeHat(EquippedItem(saved(), M::Hat));
  ChangeBag(EquippedItem(saved(), M::Bag));
  ChangeSleeve(EquippedItem(saved(), M::Sleeve));
}

void MenuPlayerController::ChangeShoes(int selection) {
  // Returns before both the field and the outfit, so the two keep agreeing when a code is refused.
  // The other three Change methods follow the same order.
  if (!Category(M::Sneaker).Has(selection)) return;
  sneakerSelection = selection;
  outfit->SetSneakers(selection);
}

void MenuPlayerController::ChangeSleeve(int selection) {
  if (!Category(M::Sleeve).Has(selection)) return;
  sleeveSelection = selection;
  outfit->SetSleeve(selection);
}

void MenuPlayerController::ChangeBag(int selection) {
  if (!Category(M::Bag).Has(selection)) return;
  bagSelection = selection;
  outfit->SetBag(selection);
}

// The hair that a hat covers is the outfit's own business.
void MenuPlayerController::ChangeHat(int selection) {
  if (!Category(M::Hat).Has(selection)) return;
  hatSelection = selection;
  outfit->SetHat(selection);
}

void PreviewController::Show(ItemRef item, int playerCode) {
  // The mascot is matched as a whole item, before the switch could send it to the preview of its
  // category.
  if (item == kMascotItem) return ChangeMascotPreview(item.code);
  switch (item.category) {
    case M::Player: return ChangePlayerPreview(item.code);
    case M::Sneaker: return ChangeSneakerPreview(item.code, playerCode);
    case M::Hat: return ChangeHatPreview(item.code, playerCode);
    case M::Bag: return ChangeBagPreview(item.code, playerCode);
    case M::Sleeve: return ChangeSleevePreview(item.code, playerCode);
    case M::Ball: return ChangeBallPreview(item.code);
    case M::Sticker: return ChangeStickerPreview(item.code);
    case M::Hoop: return ChangeHoopPreview(item.code);
    // Other categories have no model of their own, so the current preview stays up.
    default: return;
  }
}

void PreviewController::ChangePlayerPreview(int playerCode) {
  PlacePlayer(playerCode, kPlayerSpot, kPlayerTilt);
}

void PreviewController::ChangeSneakerPreview(int sneakerCode, int playerCode) {
  // Shoes are shown from nearer: z is -3 instead of -8, with a tilt of 30 degrees instead of 15.
  // If the template has no MenuPlayerController, the player still stands there, without the shoes
  // being changed.
  if (auto* menu = PlacePlayer(playerCode, {0, 0.75F, -3}, {30, 0, 0})) {
    menu->ChangeShoes(sneakerCode);
  }
}

void PreviewController::ChangeHatPreview(int hatCode, int playerCode) {
  if (auto* menu = PlacePlayer(playerCode, kPlayerSpot, kPlayerTilt)) menu->ChangeHat(hatCode);
}

void PreviewController::ChangeBagPreview(int bagCode, int playerCode) {
  if (auto* menu = PlacePlayer(playerCode, kPlayerSpot, kPlayerTilt)) menu->ChangeBag(bagCode);
}

void PreviewController::ChangeSleevePreview(int sleeveCode, int playerCode) {
  if (auto* menu = PlacePlayer(playerCode, kPlayerSpot, kPlayerTilt)) {
    menu->ChangeSleeve(sleeveCode);
  }
}

void PreviewController::ChangeBallPreview(int ballCode) {
  // Exceptions for single models: balls 7 and 10 are tipped by -90 degrees about x, and ball 27
  // stands lower, at y 2 instead of 3.75. A new ball gets the common pose unless it is added here.
  const bool flat = ballCode == 7 || ballCode == 10;
  const Vec3 spot = ballCode == 27 ? Vec3(0, 2, -15) : kFarSpot;
  Place(ballTemplates, ballCode, spot, flat ? Vec3(-90, 0, 0) : kUpright);
}

void PreviewController::ChangeStickerPreview(int stickerCode) {
  Place(stickerTemplates, stickerCode, kFarSpot, kUpright);
}

void PreviewController::ChangeHoopPreview(int hoopCode) {
  // Starts from the common spot and lowers the models that need it. Hoop 6 ends at y 1.29, turned
  // 90 degrees about y; hoop 8 ends at y 0.8 but keeps the usual -90 degrees about x; hoop 3 takes
  // both defaults.
  Vec3 spot = kFarSpot;
  if (hoopCode == 0 || hoopCode == 6) spot = {0, 1.29F, -15};
  if (hoopCode == 7) spot = {0, 2.75F, -15};
  if (hoopCode == 8) spot = {0, 0.8F, -15};
  const bool side = hoopCode == 0 || hoopCode == 6 || hoopCode == 7;
  Place(hoopTemplates, hoopCode, spot, side ? Vec3(0, 90, 0) : Vec3(-90, 0, 0));
}

void PreviewController::ChangeMascotPreview(int mascotCode) {
  Object& mascot = Place(mascotTemplates, mascotCode, {0, 0.25F, -8}, kPlayerTilt);
  // The dance is optional: a mascot without a rig is shown all the same.
  if (CharacterRig* rig = FindRig(mascot)) rig->animator->SetTrigger("Dance3");
}

void PreviewController::DestroyPreviews() {
  if (currentObject) currentObject->Destroy();
  // Cleared at once, so OnUpdate does not touch a destroyed model and a second call does nothing.
  currentObject = nullptr;
}

std::string PreviewController::GetPlayerTemplateName(int playerCode) const {
  // Valid codes run from 0 to playerCount - 1: with a count of 12, code 12 already gets the
  // fallback name. An unset playerName gets it too, as calling an empty std::function would throw.
  if (playerCode < 0 || playerCode >= playerCount || !playerName) return "Dorvik Menu";
  return playerName(playerCode);
}

// The result is null when the template carries no MenuPlayerController, so callers test it before
// dressing the player.
MenuPlayerController* PreviewController::PlacePlayer(int playerCode, Vec3 position, Vec3 rotation) {
  return Place(playerTemplates, playerCode, position, rotation).Get<MenuPlayerController>();
}

// The templates face the camera, which looks at them from +z of the stage.
Object& PreviewController::Place(const Template<Object, int>& from, int code, Vec3 position,
                                 Vec3 rotation) {
  // Goes before the spawn, because currentObject is the sole handle to the old model; overwriting
  // it first would leave that model on the stage.
  DestroyPreviews();
  Object& model = from.Spawn(world(), code);
  model.SetParent(*stage, Object::Keep::kLocalPose);
  model.SetLocalPosition(position);
  // Each model starts its turn from the same side, not from the angle the last one had reached.
  turn_ = 0;
  model.SetLocalRotation(Euler(rotation));
  // The layer is set on the whole tree, as the visible parts may be children of the root.
  model.SetLayerOfTree(layer::kMarketPreview);
  currentObject = model;
  return model;
}

// The template's turntable turns about the model's own upright, whatever the tilt.
void PreviewController::OnUpdate() {
  if (!currentObject) return;
  // At the default 24 degrees a second, a full turn takes 15 seconds.
  turn_ += turnSpeed * clock().realDelta();
  // A model without this child simply stands still.
  if (Object* turntable = currentObject->Find("Turntable")) {
    turntable->SetLocalRotation(Yaw(turn_));
  }
}

}  // namespace rimguard
