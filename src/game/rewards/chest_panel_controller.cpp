/*
 * Runs a key chest from showing to leaving. OnEnable resets the counts and SetRewards fills the
 * boxes; from then on OpenChest spends a key, FlyKey animates it, and Reveal pays once it lands.
 * Several keys can be in the air together, so openedButtonCount counts presses and revealedCount_
 * counts landings. When the keys run out the panel offers more, and after the ninth box it leaves
 * for another panel.
 */
#include "game/rewards/chest_panel_controller.h"

#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

constexpr std::string_view kPayoutReason = "Chest Panel Gem Earned";
constexpr float kKeyFlightSeconds = 0.5F;
constexpr float kLeaveSeconds = 2;
// The best reward cannot be among this many boxes opened first, and is in the one after that many.
constexpr int kDodgedOpenings = 3;
constexpr int kForcedOpening = 6;
constexpr Color kSpentKey{0, 0, 0, 1};

}  // namespace

// Types 0 to 4 have a tab, 3 for instance the hat tab 2; gems, at 5, and anything else out of
// range give `otherwise`.
int ChestPanelController::TabOf(int bestRewardType, int otherwise) {
  if (bestRewardType < 0 || bestRewardType >= std::ssize(kChestItemKinds)) return otherwise;
  return kChestItemKinds[bestRewardType].shopTab;
}

ChestItem ChestPanelController::bestReward() const {
  return {static_cast<ChestKind>(bestRewardType), bestRewardIndex};
}

// Every showing is a fresh chest: a chest is over when the panel closes.
void ChestPanelController::OnEnable() {
  analytics().Event("chest_pop_up", saved().level() - 1);
  bestRewardEarned = false;
  openedButtonCount = 0;
  revealedCount_ = 0;
  openedButtons = {};
  threeMoreButton->Hide();
  noThanksButton->Hide();
  ResetKeys();
  SetRewards();
  quests().SetOpenedChestCount();
}

// The flag holds for one showing, so whatever picks the next panel has to read it before this one
// is hidden.
void ChestPanelController::OnDisable() { game().cameFromDailyTaskPanel = false; }

void ChestPanelController::SetRewards() {
  bestRewardButtonIndex = random().Below(kBoxCount);
  const ChestItem best = DrawUnownedItem(saved(), random());
  bestRewardType = static_cast<int>(best.kind);
  bestRewardIndex = best.code;
  for (Object* old : bestRewardPanelImage->children()) old->Destroy();
  ShowPicture(*bestRewardPanelImage, true, 0);
  for (int box = 0; box < kBoxCount; ++box) {
    rewards[box] = box == bestRewardButtonIndex ? 0 : random().Between(3, 5) * 10;
    buttons[box].button->interactable = true;
    buttons[box].lid->Show();
    for (Object* old : buttons[box].picture->children()) old->Destroy();
  }
}

void ChestPanelController::ShowPicture(Object& under, bool best, int gems) {
  if (best && !bestReward().isGems()) {
    itemPicture.SpawnUnder(under, bestReward().category(), bestRewardIndex);
  } else {
    gemPicture.SpawnUnder(under, best ? tuning().bestRewardGemAmount : gems);
  }
}

void ChestPanelController::OpenChest(int buttonNumber) {
  if (remainingKey <= 0 || buttonNumber < 0 || buttonNumber >= kBoxCount) return;
  if (openedButtons[buttonNumber]) return;
  ++openedButtonCount;
  // The key is spent at the press, not on landing, so quick presses cannot use more than there
  // are. FlyKey gets the count left as its index: the first of three keys to fly is number 2.
  --remainingKey;
  openedButtons[buttonNumber] = true;
  buttons[buttonNumber].button->interactable = false;
  PlaceBestReward(buttonNumber);
  Run(FlyKey(buttonNumber, remainingKey));
}

// Up to the third opening, a hit on the best box sends the reward to a random closed one; at least
// six are closed then, so the draw finds one. At the sixth opening the reward moves into the
// opened box if it is still unearned. Say box 4 is best and hit first, and 7, holding 40, is
// drawn: box 4 then pays 40 and 7 becomes the best, with 0.
void ChestPanelController::PlaceBestReward(int box) {
  const int best = bestRewardButtonIndex;
  int other = best;
  if (box == best && openedButtonCount <= kDodgedOpenings) {
    do {
      other = random().Below(kBoxCount);
    } while (openedButtons[other]);
  } else if (box != best && !bestRewardEarned && openedButtonCount == kForcedOpening) {
    other = box;
  } else {
    return;
  }
  // The best box's gems travel with it; the box it leaves pays what the other held.
  std::swap(rewards[best], rewards[other]);
  bestRewardButtonIndex = box == best ? other : box;
}

Sequence ChestPanelController::FlyKey(int box, int key) {
  Image& spent = *keys[key];
  Object& copy = flyingKey.SpawnUnder(*spent.object().parent());
  RectOf(copy).SetCanvasPosition(RectOf(spent).canvasPosition());
  spent.color = kSpentKey;
  MoveOnCanvasTo(copy, RectOf(*buttons[box].button).canvasPosition(), kKeyFlightSeconds);
  co_await Seconds(kKeyFlightSeconds);
  copy.Destroy();
  Reveal(box);
  if (++revealedCount_ == kBoxCount) {
    Run(OpenDelayedMarket());
  } else if (remainingKey == 0 && !activateMoreKeysButton_.running()) {
    activateMoreKeysButton_ = Run(ActivateThreeMoreButton());
  }
}

void ChestPanelController::Reveal(int box) {
  buttons[box].lid->Hide();
  Object& picture = *buttons[box].picture;
  if (box == bestRewardButtonIndex) {
    hub().VibrateNope();
    ShowPicture(picture, true, 0);
    bestRewardEarned = true;
    if (bestReward().isGems()) {
      gemCounter->Trickle(tuning().bestRewardGemAmount, picture, saved().level(), kPayoutReason);
    } else {
      GrantChestItem(saved(), bestReward());
    }
  } else {
    hub().VibratePop();
    ShowPicture(picture, false, rewards[box]);
    gemCounter->Trickle(rewards[box], picture, saved().level(), kPayoutReason);
  }
  // revealedCount_ goes up only after this returns, hence the one added.
  SpendSavedKeys(revealedCount_ + 1);
}

// All the saved keys go to the chest, as it opens; but they leave the save with the first three
// boxes' prizes, each in the same write, so that a kill mid-chest loses neither keys nor prizes.
void ChestPanelController::SpendSavedKeys(int revealed) {
  // Leaves 2, 1 and 0 keys after the first three boxes and 0 from then on; taking the smaller
  // value keeps a lower saved count from rising.
  const int left = std::max(kKeyCount - revealed, 0);
  saved().SetInt(key::kCollectedKeyCount, std::min(saved().GetInt(key::kCollectedKeyCount), left));
  saved().Save();
}

void ChestPanelController::ResetKeys() {
  remainingKey = kKeyCount;
  for (const Ref<Image>& key : keys) key->color = kWhite;
  threeMoreButton->Hide();
  noThanksButton->Hide();
  // Stops a pending ActivateThreeMoreButton, which would otherwise show noThanksButton after the
  // keys are refilled.
  activateMoreKeysButton_.Stop();
  activateMoreKeysButton_ = {};
}

Sequence ChestPanelController::ActivateThreeMoreButton() {
  threeMoreButton->Show();
  co_await Seconds(tuning().noThanksButtonDelay);
  noThanksButton->Show();
}

// Once, when the ninth box is revealed.
Sequence ChestPanelController::OpenDelayedMarket() {
  co_await Seconds(kLeaveSeconds);
  // All nine boxes are open, so the best reward is earned and the shop needs no check of it,
  // unlike in CloseChestPanel.
  if (game().cameFromDailyTaskPanel) {
    dailyQuestsPanel->Show();
  } else if (marketPanel) {
    hub().OpenMarketFromChestPanel();
  } else {
    levelCompletedPanel->Show();
  }
  object().Hide();
}

}  // namespace rimguard
