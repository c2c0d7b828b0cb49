#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/common/game_component.h"
#include "game/common/item_categories.h"

namespace rimguard {

// Offers, after a won level, the item that the level carried (or the boss just beaten) for a
// video: the item turns in front of the reward camera, and a no-thanks button comes after a while.
class ItemRewardPanelController : public GameComponent {
 public:
  // Builds item `code` of the kind, at its own size.
  Template<Object, int> visual;
  std::function<std::string(int code)> visualName;
  // How many items there are to show; a character past them shows the first.
  int visualCount = 0;
  Ref<Object> noThanksButton;
  // Taken out of play once the offer is decided, so that it cannot be paid twice.
  std::vector<Ref<Button>> buttons;

  MainCategories kind() const { return kind_; }
  // The code of the item on show: the one that the level placed, as the win has stepped past it.
  int ShownCode() const;
  std::string ShownName() const;
  // The claim or the no-thanks has been pressed.
  void Settle();
  bool settled() const { return settled_; }
  // The kind's items up to the one on offer are no longer hidden in the shop.
  void MakeAllShownUntilCurrent();

 protected:
  explicit ItemRewardPanelController(MainCategories kind) : kind_(kind) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  int LastShownSlot() const;

  MainCategories kind_;
  bool settled_ = false;
  Ref<Object> currentVisual_;
  SequenceHandle delayedActivateSequence_;
};

template <MainCategories kKind>
class ItemRewardPanelOf final : public ItemRewardPanelController {
 public:
  ItemRewardPanelOf() : ItemRewardPanelController(kKind) {}
};

using CharacterRewardPanelController = ItemRewardPanelOf<MainCategories::Player>;
using SneakerRewardPanelController = ItemRewardPanelOf<MainCategories::Sneaker>;
using HatRewardPanelController = ItemRewardPanelOf<MainCategories::Hat>;
using SleeveRewardPanelController = ItemRewardPanelOf<MainCategories::Sleeve>;
using BagRewardPanelController = ItemRewardPanelOf<MainCategories::Bag>;
using BallRewardPanelController = ItemRewardPanelOf<MainCategories::Ball>;

// The camera that looks at prizes, switched on while one is shown.
void SetRewardCamera(World& world, bool enabled);

}  // namespace rimguard
