/*
 * Plays the opening of a chest, decides what it holds, and pays that when the collect button is
 * pressed. A claim is stored first and the panel then shown, which starts one timed sequence:
 * chest, lid, draw, card, button. The draw leaves its result in bestRewardType and
 * bestRewardIndex, and the picture and the payment both read it from there, so they agree. Nothing
 * is saved before the press; after it, the claim and its reward go into the same save, and the
 * panel gives way to the one that fits the chest.
 */
#include "game/rewards/open_chest_panel_controller.h"

#include <array>

#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/common/layers.h"
#include "game/rewards/daily_quests_panel_controller.h"
#include "game/rewards/item_reward_panel_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr Vec3 kChestPosition{0, 0, -3};
constexpr float kChestTiltDegrees = 15;
constexpr float kBeforeOpeningSeconds = 2.5F;
constexpr float kLidSeconds = 0.5F;
constexpr float kLidDegrees = -110;
constexpr float kEffectsSeconds = 1;
constexpr float kCardSeconds = 1;
constexpr float kBeforeCollectSeconds = 2.5F;
constexpr float kCardScale = 1.5F;
constexpr int kKeysPerChest = 3;
// These share one numbering with ChestKind, whose values are cast into bestRewardType. The gem
// number has to match the kind that a silver draw gives for gems, and the key number has to stay
// clear of the item kinds.
constexpr int kKeyKind = 6;
constexpr int kGemKind = 5;
constexpr int kAchievementGems = 6;
constexpr int kAllItemsOwnedGems = 7;

constexpr std::string_view kOwnedAchievements = "OwnedAchievements";

}  // namespace

void OpenChestPanelController::Open(ChestClaim claim) {
  // Stored before the panel is shown, because the opening sequence reads the claim to choose its
  // chest.
  claim_ = claim;
  object().Show();
}

void OpenChestPanelController::OnEnable() {
  collectButton->object().Hide();
  keyRow->Hide();
  Run(ShowChest());
}

void OpenChestPanelController::OnDisable() {
  SetRewardCamera(world(), false);
  // The chest and the card are built anew for each opening, so they are removed here, or the next
  // one would show them as well.
  if (chest_) chest_->object().Destroy();
  if (rewardCard_) rewardCard_->Destroy();
  takeKeySequence_.Stop();
  keyRow->Hide();
  collectButton->object().Hide();
}

Sequence OpenChestPanelController::ShowChest() {
  const Template<ChestModel>& chest = claim_.chestType == ChestType::kGolden ? goldenChestTemplate
                                      : claim_.chestType == ChestType::kSilver
                                          ? silverChestTemplate
                                          : bronzeChestTemplate;
  ChestModel& spawned = chest.Spawn(world());
  spawned.object().SetLayerOfTree(layer::kRewardPreview);
  spawned.object().SetPose({kChestPosition, Euler(kChestTiltDegrees, 0, 0)});
  chest_ = spawned;
  SetRewardCamera(world(), true);
  co_await Seconds(kBeforeOpeningSeconds);

  RotateBy(*spawned.lid, {kLidDegrees, 0, 0}, kLidSeconds);
  for (const Ref<ParticleSystem>& effect : spawned.effects) {
    effect->object().Show();
    effect->Play();
  }
  co_await Seconds(kEffectsSeconds);

  // The draw must come before the card, which pictures its result.
  ShowRewards();
  SetBestRewardImage();
  co_await Seconds(kBeforeCollectSeconds);

  // The button comes 2.5 + 1 + 2.5 = 6 seconds after the start, once the reward has been drawn and
  // shown. A press before that would pay whatever the last opening left behind.
  collectButton->object().Show();
  collectButton->interactable = true;
}

void OpenChestPanelController::ShowRewards() {
  switch (claim_.chestType) {
    case ChestType::kGolden: {
      // In the table, -1 stands for an item and other values are an amount of gems. Golden sets
      // only the index and bronze only the type, so the other field may be left from an earlier
      // chest; later code has to test the chest type first.
      if (Cycling(tuning().AchievementsRewards_Version_1_79, claim_.collectedObjectiveNumber) !=
          -1) {
        bestRewardIndex = kAchievementGems;
        break;
      }
      // Flags past the six items name nothing that can be won.
      const std::optional<int> item = DrawUnowned(saved().GetBools(kOwnedAchievements),
                                                  std::ssize(kAchievementItems), random());
      // An empty draw means that every achievement item is owned, and the chest then pays its
      // fixed amount of gems.
      bestRewardIndex = item.value_or(kAllItemsOwnedGems);
      break;
    }
    case ChestType::kSilver: {
      const ChestItem item = DrawUnownedItem(saved(), random());
      bestRewardType = static_cast<int>(item.kind);
      bestRewardIndex = item.code;
      break;
    }
    case ChestType::kBronze:
      bestRewardType =
          Cycling(tuning().dailyQuestsRewards_Version_1_79, claim_.collectedObjectiveNumber) == -1
              ? kKeyKind
              : kGemKind;
      break;
  }
}

// To be called only when the reward is gems: for a golden item or a bronze key, the table entry
// read here is the -1 marker. The card and the payment both use this, so the amount shown is the
// amount paid.
int OpenChestPanelController::GemAmount() const {
  switch (claim_.chestType) {
    case ChestType::kGolden:
      return bestRewardIndex == kAllItemsOwnedGems
                 ? tuning().achievementRewardWhenAllItemsGiven
                 : Cycling(tuning().AchievementsRewards_Version_1_79,
                           claim_.collectedObjectiveNumber);
    case ChestType::kSilver: return tuning().dailyQuestRewardWhenAllItemsGiven;
    case ChestType::kBronze:
      return Cycling(tuning().dailyQuestsRewards_Version_1_79, claim_.collectedObjectiveNumber);
  }
  return 0;
}

void OpenChestPanelController::SetBestRewardImage() {
  Object& card = giftCard.SpawnUnder(*cardLayer);
  rewardCard_ = card;
  Object& picture = *card.Find("Prize");
  const bool golden = claim_.chestType == ChestType::kGolden;
  // The order of these cases mirrors CollectBigReward. A reward added to one has to be added to
  // the other, or the card would show something that is not paid.
  if (golden && bestRewardIndex < kAchievementGems) {
    achievementPicture.SpawnUnder(picture, bestRewardIndex);
  } else if (claim_.chestType == ChestType::kSilver && bestRewardType != kGemKind) {
    const ChestItem item{static_cast<ChestKind>(bestRewardType), bestRewardIndex};
    itemPicture.SpawnUnder(picture, item.category(), item.code);
  } else if (claim_.chestType == ChestType::kBronze && bestRewardType == kKeyKind) {
    keyPicture.SpawnUnder(picture);
  } else {
    gemPicture.SpawnUnder(picture, GemAmount());
  }
  // The card starts 600 units below its anchor at no size, then grows to 1.5 while it flies to the
  // centre, both within one second.
  RectOf(card).SetAnchoredPosition({0, -600});
  card.SetLocalScale(0);
  ScaleTo(card, kCardScale, kCardSeconds);
  MoveOnCanvasTo(card, RectOf(*screenCenter).canvasPosition(), kCardSeconds);
}

// The claim and its reward are saved together, so that a kill leaves neither or both.
void OpenChestPanelController::MarkClaimed() {
  // Changes the values without saving them; the caller's paths save once the reward has been
  // added. A bronze claim moves the quest bar on by one, and the silver chest that a full bar
  // earns sets it back to 0.
  if (claim_.chestType == ChestType::kGolden) {
    saved().SetBoolAt(key::kCollectedAchievements, claim_.slot, true);
  } else if (claim_.chestType == ChestType::kBronze) {
    saved().SetBoolAt(key::kCollectedDailyQuests, claim_.slot, true);
    saved().Increment(key::kCompletedDailyQuestCount);
  } else {
    saved().SetInt(key::kCompletedDailyQuestCount, 0);
  }
}

void OpenChestPanelController::CollectBigReward() {
  if (!collectButton->interactable) return;
  // Locked before anything is paid, so a second press finds the test above failing.
  collectButton->interactable = false;
  MarkClaimed();
  if (claim_.chestType == ChestType::kBronze && bestRewardType == kKeyKind) {
    // The key path saves and leaves by itself, so it must not go on to the save and the switch
    // below.
    takeKeySequence_ = Run(TakeKeySequence());
    return;
  }
  if (claim_.chestType == ChestType::kGolden && bestRewardIndex < kAchievementGems) {
    const ItemRef item = kAchievementItems[bestRewardIndex];
    // Mascots are kept in a list of their own; other achievement items go by the key of their
    // category.
    const std::string_view owned =
        item == kMascotItem ? key::kOwnedMascots : Category(item.category).ownedKey;
    saved().SetBoolAt(owned, item.code, true);
    // This second flag is the one that the golden draw reads. Without it, the same item could be
    // drawn again.
    saved().SetBoolAt(kOwnedAchievements, bestRewardIndex, true);
  } else if (claim_.chestType == ChestType::kSilver && bestRewardType != kGemKind) {
    GrantChestItem(saved(), {static_cast<ChestKind>(bestRewardType), bestRewardIndex});
  } else {
    saved().AddGems(GemAmount());
  }
  saved().Save();
  Leave(claim_.chestType == ChestType::kGolden ? *achievementsPanel : *dailyQuestsPanel);
}

void OpenChestPanelController::Leave(Object& panel) { SwitchPanel(object(), panel); }

void OpenChestPanelController::SetKeyImages() {
  ColourKeys(keyImages, saved().GetInt(key::kCollectedKeyCount));
}

Sequence OpenChestPanelController::TakeKeySequence() {
  // Coloured before the count goes up, so that the new key's place stays unfilled until the flying
  // copy lands on it.
  SetKeyImages();
  const int held = saved().GetInt(key::kCollectedKeyCount);
  saved().SetInt(key::kCollectedKeyCount, held + 1);
  // Saved ahead of the first wait, so the key and its claim are kept even if the panel closes
  // during the flight.
  saved().Save();
  keyRow->Show();
  // The count before this key is also the index of its place: with 1 held, the key flies to the
  // second image. With no image left, the flight is skipped but the key still counts.
  if (held < std::ssize(keyImages)) {
    Image& slot = *keyImages[held];
    Object& copy = keyPicture.SpawnUnder(*keyRow);
    RectOf(copy).SetCanvasPosition(RectOf(*keyRow).canvasPosition() + Vec2(540, 150));
    MoveOnCanvasTo(copy, RectOf(slot).canvasPosition(), 1);
    co_await Seconds(1);
    slot.color = kWhite;
    copy.Destroy();
  }
  co_await Seconds(0.5F);

  // With 2 held, this key makes 3 and leads to the key chest; with fewer, the quests come back.
  // The flag is set before the switch, so it already holds when the chest panel comes up.
  if (held + 1 >= kKeysPerChest) {
    game().cameFromDailyTaskPanel = true;
    Leave(*chestPanel);
  } else {
    Leave(*dailyQuestsPanel);
  }
}

}  // namespace rimguard
