#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/game_component.h"
#include "game/rewards/chest_rewards.h"

namespace rimguard {

class ButtonHandler;

// A chest with a lid that opens.
class ChestModel final : public Component {
 public:
  // Turns about its own x to open.
  Ref<Object> lid;
  std::vector<Ref<ParticleSystem>> effects;
};

enum class ChestType { kBronze, kSilver, kGolden };

// What a quest or achievement claim hands to the chest that pays it. Nothing is saved of it until
// the reward is collected, so a claim left behind stays open.
struct ChestClaim {
  ChestType chestType = ChestType::kBronze;
  // The quest id of a Bronze chest, the achievement id of a Golden one.
  int collectedObjectiveNumber = 0;
  // The quest's slot, or the achievement's id.
  int slot = 0;
};

// Opens the chest that a claim earned, shows what it held, and pays it on the collect button:
// Bronze for a quest, Silver for a full quest bar, Golden for an achievement.
class OpenChestPanelController final : public GameComponent {
 public:
  Template<ChestModel> bronzeChestTemplate;
  Template<ChestModel> silverChestTemplate;
  Template<ChestModel> goldenChestTemplate;
  // The card that flies to the middle of the screen; its node named "Prize" holds the prize.
  Template<Object> giftCard;
  Ref<Object> cardLayer;
  Ref<Object> screenCenter;
  Template<Object, MainCategories, int> itemPicture;
  // An achievement item, by its index.
  Template<Object, int> achievementPicture;
  Template<Object, int> gemPicture;
  Template<Object> keyPicture;
  Ref<Button> collectButton;
  Ref<Object> keyRow;
  std::vector<Ref<Image>> keyImages;

  // Silver: 0 sneaker, 1 sleeve, 2 bag, 3 hat, 4 ball, 5 gems. Bronze: 5 gems, 6 a key.
  int bestRewardType = 5;
  // Silver: the item's code. Golden: 0 to 5 an achievement item, 6 the achievement's gems, 7 the
  // gems given once every achievement item is owned.
  int bestRewardIndex = 0;

  // The hub's panels it returns to: the quests', the achievements', and the key chest's.
  Ref<Object> dailyQuestsPanel;
  Ref<Object> achievementsPanel;
  Ref<Object> chestPanel;

  // Shows this panel to open the chest of that claim.
  void Open(ChestClaim claim);
  // The kind of the opening that is under way, or that the next showing makes.
  ChestType chestType() const { return claim_.chestType; }
  void CollectBigReward();
  void SetKeyImages();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Sequence ShowChest();
  void ShowRewards();
  void SetBestRewardImage();
  int GemAmount() const;
  void MarkClaimed();
  void Leave(Object& panel);
  Sequence TakeKeySequence();

  ChestClaim claim_;
  Ref<ChestModel> chest_;
  Ref<Object> rewardCard_;
  SequenceHandle takeKeySequence_;
};

}  // namespace rimguard
