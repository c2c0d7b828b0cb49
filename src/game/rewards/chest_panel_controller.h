#pragma once

#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/rewards/chest_rewards.h"
#include "game/rewards/gem_counter.h"

namespace rimguard {

// One of the key chest's nine boxes.
struct ChestBox {
  Ref<Button> button;
  // Shown while it is closed.
  Ref<Object> lid;
  // What it held goes here.
  Ref<Object> picture;
};

// Three keys open it: nine boxes, one key a box. One box holds the best reward, which is shown in
// advance, and the others a few gems. The best reward is never in the first three boxes opened,
// and always in one of the first six.
class ChestPanelController final : public GameComponent {
 public:
  static constexpr int kBoxCount = 9;
  static constexpr int kKeyCount = 3;

  std::vector<ChestBox> buttons;
  std::vector<Ref<Image>> keys;
  Ref<Object> bestRewardPanelImage;
  Ref<GemCounter> gemCounter;
  // A prize's picture under a node: an item of a category, or gems.
  Template<Object, MainCategories, int> itemPicture;
  Template<Object, int> gemPicture;
  Template<Object> flyingKey;
  Ref<Object> threeMoreButton;
  Ref<Object> noThanksButton;
  // The hub's panels it leaves for; a scene without a shop has no market panel.
  Ref<Object> dailyQuestsPanel;
  Ref<Object> marketPanel;
  Ref<Object> levelCompletedPanel;

  std::array<bool, kBoxCount> openedButtons{};
  std::array<int, kBoxCount> rewards{};
  int bestRewardButtonIndex = 0;
  // As ChestKind numbers it: 0 sneaker, 1 sleeve, 2 bag, 3 hat, 4 ball, 5 gems.
  int bestRewardType = 5;
  int bestRewardIndex = -1;
  bool bestRewardEarned = false;
  int openedButtonCount = 0;
  int remainingKey = 0;

  void OpenChest(int buttonNumber);
  // After a watched "More Keys" video.
  void ResetKeys();
  // The shop tab for a best reward, or `otherwise` for gems.
  static int TabOf(int bestRewardType, int otherwise);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetRewards();
  void PlaceBestReward(int box);
  void ShowPicture(Object& under, bool best, int gems);
  Sequence FlyKey(int box, int key);
  void Reveal(int box);
  // `revealed` counts this box.
  void SpendSavedKeys(int revealed);
  Sequence ActivateThreeMoreButton();
  Sequence OpenDelayedMarket();
  ChestItem bestReward() const;

  SequenceHandle activateMoreKeysButton_;
  int revealedCount_ = 0;
};

}  // namespace rimguard
