#pragma once

#include <string>
#include <vector>

#include "game/common/game_component.h"
#include "game/common/quest_catalogue.h"

namespace rimguard {

class Button;
class Image;
class Text;

// One row of the quest or achievement panel.
struct QuestTab {
  Ref<Object> root;
  Ref<Text> label;
  Ref<Image> fill;
  Ref<Text> progress;
  Ref<Button> claimButton;
  Ref<Object> collectedMark;
  // What it pays, where the panel shows it.
  Ref<Image> rewardPicture;
};

// Draws the day's quests and counts progress towards them and the achievements. It sits on the
// hub's object, after the hub, and keeps everything in the saved state.
class DailyTasksAndAchievementsController final : public GameComponent {
 public:
  // By quest id and by achievement id.
  std::vector<std::string> dailyTasksTexts;
  std::vector<std::string> achivementsTexts;

  // Draws new quests if the date has moved on since the last draw.
  void CheckLastLogin();
  // Draws new quests and clears the day's progress.
  void SetDailyQuests();
  // The id of the quest in each shown slot, always one of the catalogue.
  std::vector<int> ActiveQuests() const;

  // These fill the tabs in, and save which of them count as completed.
  void CheckDailyTaskCompleted(const std::vector<QuestTab>& selectedTabs);
  void CheckAchivementCompleted(const std::vector<QuestTab>& selectedTabs);

  // Each adds 1 to its daily counter, and to its lifetime total if it has one, and saves.
  void Count(QuestId quest);
  void SetCompletedCourts() { Count(QuestId::kCompletedCourts); }
  void SetPlayedDunkLevel() { Count(QuestId::kPlayedDunkLevel); }
  void SetCompletedDunkLevel() { Count(QuestId::kCompletedDunkLevel); }
  void SetPlayedAlleyOopLevel() { Count(QuestId::kPlayedAlleyOopLevel); }
  void SetCompletedAlleyOopLevel() { Count(QuestId::kCompletedAlleyOopLevel); }
  void SetPlayedBallMachineLevel() { Count(QuestId::kPlayedBallMachineLevel); }
  void SetCompletedBallMachineLevel() { Count(QuestId::kCompletedBallMachineLevel); }
  void SetBeatedBossCount() { Count(QuestId::kDefeatedBoss); }
  // The quests of the level types that have some: a level of the type was started, or won.
  void SetPlayedLevelOfType(Scene scene);
  void SetCompletedLevelOfType(Scene scene);
  void SetCollectedKeyCount() { Count(QuestId::kCollectedKey); }
  void SetOpenedChestCount() { Count(QuestId::kOpenedChest); }
  void SetUsedFeverModeCount() { Count(QuestId::kUsedFeverMode); }
  void SetPlayedLevelCount() { Count(QuestId::kPlayedLevel); }
  void SetBlockCount() { Count(QuestId::kBlock); }
  void SetMadeDunkCount() { Count(QuestId::kMadeDunk); }
  void SetFanUpgradeLevelCount() { Count(QuestId::kUpgradeFanLevel); }
  void SetCheerleaderUpgradeLevelCount() { Count(QuestId::kUpgradeCheerleaderLevel); }
  void SetPlayedBonusLevelCount() { Count(QuestId::kPlayedBonusLevel); }
  void SetUnlockedHatCount() { Count(QuestId::kUnlockedHat); }
  void SetUnlockedPlayerCount() { Count(QuestId::kUnlockedPlayer); }
  void SetUnlockedSneakerCount() { Count(QuestId::kUnlockedSneaker); }
  void SetUnlockedSleeveCount() { Count(QuestId::kUnlockedSleeve); }
  void SetUnlockedBagCount() { Count(QuestId::kUnlockedBag); }
  void SetUnlockedBallCount() { Count(QuestId::kUnlockedBall); }
  void SetUnlockedHoopCount() { Count(QuestId::kUnlockedHoop); }
  void SetUnlockedStickerCount() { Count(QuestId::kUnlockedSticker); }

 private:
  void OnCreate() override;

  void SetDailyTasksTexts();
  void SetAchivementTexts();
  void ResetDailyTasks();
};

}  // namespace rimguard
