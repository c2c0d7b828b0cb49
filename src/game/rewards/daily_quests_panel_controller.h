#pragma once

#include <vector>

#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/rewards/daily_tasks_and_achievements_controller.h"

namespace rimguard {

// The day's quests, the quest bar that unlocks the Silver chest, the keys held toward the key chest
// and the time left until the quests change at local midnight.
class DailyQuestsPanelController final : public GameComponent {
 public:
  std::vector<QuestTab> DailyQuestsTabs;
  // The other tab of the quests.
  Ref<Object> achievementsPanel;
  // The hub's chest opening, which a claimed chest shows.
  Ref<Object> openChestPanel;
  Ref<Image> dailyQuestBarFill;
  Ref<Text> dailyQuestBarText;
  Ref<Button> silverChest;
  Ref<Object> silverChestHighlight;
  Ref<Object> keyRow;
  std::vector<Ref<Image>> keyImages;
  Ref<Text> RemainingTimeText;

  void ShowDailyQuests();
  void SetKeyImages();
  void SetDailyQuestBar();
  // Brings the new day's quests.
  void RefreshDailyQuests();
  // The claim of the tab in that slot, and of the Silver chest.
  void GiveNormalReward(int slot);
  void GiveSpecialReward();
  void ChangePanel();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Sequence SetRemainingTime();

  SequenceHandle remainingTimeSequence_;
  // The unlocked Silver chest beats to draw the eye; a locked one stands still.
  Tween silverChestPulse_;
};

// Shows what a key slot holds: white for a key, dark for none.
void ColourKeys(const std::vector<Ref<Image>>& keys, int held);

// The lifetime goals, each paid by a Golden chest once.
class AchievementsPanelController final : public GameComponent {
 public:
  // The hub's chest opening, which a claimed chest shows.
  Ref<Object> openChestPanel;
  std::vector<QuestTab> AchivementsTabs;
  Ref<Object> dailyQuestsPanel;

  void ShowAchievements();
  // The claim of achievement `id`.
  void GiveReward(int id);
  void ChangePanel();

 private:
  void OnEnable() override { ShowAchievements(); }
};

}  // namespace rimguard
