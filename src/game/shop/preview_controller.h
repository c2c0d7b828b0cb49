#pragma once

#include <functional>
#include <string>

#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/common/outfit.h"
#include "game/shop/market_catalogue.h"

namespace rimguard {

// Dresses a character shown outside play, such as the shop's preview player, in what is worn.
class MenuPlayerController final : public GameComponent {
 public:
  Ref<Outfit> outfit;
  int sneakerSelection = 0;
  int hatSelection = 0;
  int bagSelection = 0;
  int sleeveSelection = 0;

  // A selection that is not a code of the category changes nothing.
  void ChangeShoes(int selection);
  void ChangeSleeve(int selection);
  void ChangeBag(int selection);
  void ChangeHat(int selection);

 private:
  void OnEnable() override;
};

// Shows one item at a time as a live model that turns slowly in front of the shop's camera.
// Positions are in the frame of `stage`, whose camera looks along its -z. A template's child
// "Turntable" is what turns.
class PreviewController final : public GameComponent {
 public:
  Ref<Object> stage;
  Template<Object, int> playerTemplates;
  Template<Object, int> ballTemplates;
  Template<Object, int> hoopTemplates;
  Template<Object, int> stickerTemplates;
  Template<Object, int> mascotTemplates;
  std::function<std::string(int code)> playerName;
  int playerCount = 0;
  // Degrees a second about the model's upright.
  float turnSpeed = 24;

  Ref<Object> currentObject;

  // An item alone, or a garment on the player `playerCode`.
  void Show(ItemRef item, int playerCode);
  void ChangePlayerPreview(int playerCode);
  void ChangeSneakerPreview(int sneakerCode, int playerCode);
  void ChangeHatPreview(int hatCode, int playerCode);
  void ChangeBagPreview(int bagCode, int playerCode);
  void ChangeSleevePreview(int sleeveCode, int playerCode);
  void ChangeBallPreview(int ballCode);
  void ChangeStickerPreview(int stickerCode);
  void ChangeHoopPreview(int hoopCode);
  void ChangeMascotPreview(int mascotCode);
  void DestroyPreviews();

  // "Dorvik Menu" for a code without a player.
  std::string GetPlayerTemplateName(int playerCode) const;

 private:
  void OnDisable() override { DestroyPreviews(); }
  void OnUpdate() override;

  Object& Place(const Template<Object, int>& from, int code, Vec3 position, Vec3 rotation);
  MenuPlayerController* PlacePlayer(int playerCode, Vec3 position, Vec3 rotation);

  float turn_ = 0;
};

}  // namespace rimguard
