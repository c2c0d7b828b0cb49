#pragma once

#include "engine/scene/template.h"
#include "game/common/game_component.h"
#include "game/common/item_categories.h"

namespace rimguard {

// The item that a level offers, floating in the court. Touched, it is worn for the rest of the
// level, and the level's end offers it for good.
class InGameCollectableController final : public GameComponent {
 public:
  MainCategories kind = MainCategories::Sneaker;
  Template<Object> tookEffect;
  // Several limbs can enter it before it is gone at the end of the frame; the first takes it.
  bool taken = false;

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void TryOn();
};

// A key, or a chest, floating in the court. Three keys, or one chest, open the key chest.
class KeyChestController final : public GameComponent {
 public:
  bool taken = false;
  Template<Object> tookEffect;

 private:
  void OnCreate() override { taken = false; }
  void OnTriggerEnter(const Contact& contact) override;
};

// The tag of an item pickup of that kind: "InGameSneaker" and its kin.
std::string_view PickupTag(MainCategories kind);

}  // namespace rimguard
