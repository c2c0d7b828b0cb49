/*
 * Runs the daily quest panel and the achievement panel, which read progress from the saved state
 * and hand claims on to the chest panel. Opening the daily panel fills its tabs, keys and bar,
 * then starts a countdown that ticks each second until the date changes and the quests are
 * refreshed. A claim is checked against the saved state first, then the chest panel opens with the
 * details and the claiming panel hides. Neither panel marks a reward as collected itself.
 */
#include "game/rewards/daily_quests_panel_controller.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/rewards/open_chest_panel_controller.h"
#include "game/shell/button_handler.h"

namespace rimguard {
namespace {

// A key not yet held is not drawn, and its slot shows the empty outline beneath it.
constexpr Color kMissingKey{1, 1, 1, 0};
constexpr float kLockedChestScale = 0.75F;
constexpr float kPulseScale = 1.07F;
constexpr float kPulseSeconds = 0.6F;

void OpenChest(GameComponent& from, const Ref<Object>& panel, ChestClaim claim) {
  panel->Get<OpenChestPanelController>()->Open(claim);
  from.object().Hide();
}

}  // namespace

void ColourKeys(const std::vector<Ref<Image>>& keys, int held) {
  // The loop runs over the images, so a count above the number of slots just lights them all.
  for (int slot = 0; slot < std::ssize(keys); ++slot) {
    keys[slot]->color = slot < held ? kWhite : kMissingKey;
  }
}

// The key row shows on every opening, so that the keys held are always in sight.
void DailyQuestsPanelController::OnEnable() {
  keyRow->Show();
  ShowDailyQuests();
  SetKeyImages();
  SetDailyQuestBar();
  // The handle is kept so that closing the panel can stop the countdown.
  remainingTimeSequence_ = Run(SetRemainingTime());
}

void DailyQuestsPanelController::OnDisable() {
  remainingTimeSequence_.Stop();
  keyRow->Hide();
}

void DailyQuestsPanelController::ShowDailyQuests() {
  quests().CheckDailyTaskCompleted(DailyQuestsTabs);
}

void DailyQuestsPanelController::SetKeyImages() {
  ColourKeys(keyImages, saved().GetInt(key::kCollectedKeyCount));
}

void DailyQuestsPanelController::SetDailyQuestBar() {
  const int count = saved().GetInt(key::kCompletedDailyQuestCount);
  const int shown = tuning().shownDailyQuestCount;
  // Both counts become floats first, since 2 / 5 in whole numbers would give 0 and not 0.4.
  dailyQuestBarFill->fillAmount = static_cast<float>(count) / static_cast<float>(shown);
  dailyQuestBarText->text = fmt::format("{}/{}", count, shown);
  const bool unlocked = count >= shown;
  silverChest->interactable = unlocked;
  silverChestHighlight->SetShown(unlocked);
  if (!unlocked) {
    // A pulse already running is left alone, so calling this again does not restart it. The scale
    // goes back to 1 first because a locked chest was left at 0.75.
    silverChestPulse_.Kill();
    silverChest->object().SetLocalScale(kLockedChestScale);
  } else if (!silverChestPulse_.running()) {
    silverChest->object().SetLocalScale(1);
    silverChestPulse_ =
        ScaleTo(silverChest->object(), kPulseScale, kPulseSeconds).Eased(ease::InOutSine).Yoyo();
  }
}

// The day is read on every tick, so the quests change with the date even if no tick fell on
// midnight itself, as after a pause or a clock put forward.
Sequence DailyQuestsPanelController::SetRemainingTime() {
  const Calendar& calendar = services().calendar;
  const DateTime today = calendar.Midnight();
  while (true) {
    if (calendar.Midnight() != today) {
      RefreshDailyQuests();
      // The refresh has already started a new countdown that holds the new date, so this one must
      // end or two would write the same text.
      co_return;
    }
    const std::int64_t left = calendar.Now().SecondsUntil(calendar.Midnight(1));
    // With 3725 seconds left, this gives 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as
    // 01:02:05.
    RemainingTimeText->text =
        fmt::format("Remaining Time: {:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
    co_await Seconds(1);
  }
}

void DailyQuestsPanelController::RefreshDailyQuests() {
  remainingTimeSequence_.Stop();
  // The new draw has to come before the tabs are filled, or they would show the old quests.
  quests().CheckLastLogin();
  ShowDailyQuests();
  SetKeyImages();
  remainingTimeSequence_ = Run(SetRemainingTime());
}

void DailyQuestsPanelController::GiveNormalReward(int slot) {
  const std::vector<int> ids = quests().ActiveQuests();
  if (slot < 0 || slot >= std::ssize(ids)) return;
  // A slot that was already claimed opens no second chest. Completion is not tested here; the
  // tab's button only reacts once its quest is completed.
  if (saved().GetBoolAt(key::kCollectedDailyQuests, slot)) return;
  analytics().Event("daily_task_collected", saved().level(), {{"daily_task_number", ids[slot]}});
  OpenChest(*this, openChestPanel,
            {.chestType = ChestType::kBronze, .collectedObjectiveNumber = ids[slot], .slot = slot});
}

void DailyQuestsPanelController::GiveSpecialReward() {
  // This is the same condition that unlocks the chest in SetDailyQuestBar, so the two must change
  // together.
  if (saved().GetInt(key::kCompletedDailyQuestCount) < tuning().shownDailyQuestCount) return;
  analytics().Event("silver_chest_collected", saved().level());
  OpenChest(*this, openChestPanel, {.chestType = ChestType::kSilver});
}

void DailyQuestsPanelController::ChangePanel() { SwitchPanel(object(), *achievementsPanel); }

void AchievementsPanelController::ShowAchievements() {
  quests().CheckAchivementCompleted(AchivementsTabs);
}

void AchievementsPanelController::GiveReward(int id) {
  if (id < 0 || id >= std::ssize(kAchievements)) return;
  if (saved().GetBoolAt(key::kCollectedAchievements, id)) return;
  analytics().Event("achievement_collected", saved().level(), {{"achievement_number", id}});
  // Achievement tabs follow the catalogue order, so the id is also the slot.
  OpenChest(*this, openChestPanel,
            {.chestType = ChestType::kGolden, .collectedObjectiveNumber = id, .slot = id});
}

void AchievementsPanelController::ChangePanel() { SwitchPanel(object(), *dailyQuestsPanel); }

}  // namespace rimguard
