/*
 * Describes the daily quests and achievements as two constant tables. Each row joins pieces of
 * text, a pointer to the tuning field that holds the target, and the saved key that holds the
 * progress. The tables meet in the save: most achievements read a lifetime total that daily quests
 * name as their totalKey, so such a key must be spelled alike in both. The migration also walks
 * the daily table to zero its counters and totals.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/common/remote_variables.h"
#include "game/common/saved_keys.h"

namespace rimguard {

// Saves and tuning lists hold these numbers.
enum class QuestId {
  // Each value is also the row's index in kDailyQuests, so the two orders must agree. Since saves
  // hold the numbers, add new quests at the end and never reorder or remove one.
  kCompletedCourts,
  kPlayedDunkLevel,
  kCompletedDunkLevel,
  kPlayedAlleyOopLevel,
  kCompletedAlleyOopLevel,
  kPlayedBallMachineLevel,
  kCompletedBallMachineLevel,
  kDefeatedBoss,
  kCollectedKey,
  kOpenedChest,
  kUsedFeverMode,
  kPlayedLevel,
  kBlock,
  kMadeDunk,
  kUpgradeFanLevel,
  kUpgradeCheerleaderLevel,
  kPlayedBonusLevel,
  kUnlockedHat,
  kUnlockedPlayer,
  kUnlockedSneaker,
  kUnlockedSleeve,
  kUnlockedBag,
  kUnlockedBall,
  kUnlockedHoop,
  kUnlockedSticker,
};

// Its text is the prefix, the target and the singular or plural ending.
struct DailyQuest {
  // The spaces belong to the pieces: with a target of 3, the first row reads "Complete 3 courts".
  std::string_view prefix;
  // For a target of 1, as in "Open 1 chest".
  std::string_view singular;
  std::string_view plural;
  // Names a field rather than a value. Applied to the tuning with .* it gives the current target,
  // so a remote change needs no change in the table.
  int RemoteVariables::*target;
  // Each quest has a counter of its own, while totals may be shared: all eight unlock quests name
  // AchivementsTotalUnlockedItems, so a hat and a ball count toward the same total.
  std::string_view counterKey;
  // The lifetime total that rises with the counter, if there is one.
  std::string_view totalKey;
};

// Its text is the prefix, the target and the suffix; without a suffix, the prefix alone.
struct Achievement {
  std::string_view prefix;
  std::string_view suffix;
  // The rows without a suffix carry a target too, though their text does not show it.
  int RemoteVariables::*target;
  // An achievement has no counter of its own. It reads either a daily quest's total or a value the
  // game saves anyway, such as the level.
  std::string_view progressKey;
};

// Rows follow QuestId: the row at index 7, "Beat ", is kDefeatedBoss. A row too many does not
// compile, but one too few does, and leaves a last row with a null target. The key spellings are
// part of existing saves, so changing one would cut players off from their stored progress.
inline constexpr std::array<DailyQuest, 25> kDailyQuests{{
    {"Complete ", " court", " courts", &RemoteVariables::DailyQuestCompletedCourtCount,
     "DailyCompletedCourts", "AchivementsTotalCompletedCourts"},
    {"Play ", " dunk level", " dunk levels", &RemoteVariables::DailyQuestPlayedDunkLevelCount,
     "DailyPlayedDunkLevel"},
    {"Complete ", " dunk level", " dunk levels",
     &RemoteVariables::DailyQuestCompletedDunkLevelCount, "DailyCompletedDunkLevel"},
    {"Play ", " alley oop level", " alley oop levels",
     &RemoteVariables::DailyQuestPlayedAlleyOopLevelCount, "DailyPlayedAlleyOopLevel"},
    {"Complete ", " alley oop level", " alley oop levels",
     &RemoteVariables::DailyQuestCompletedAlleyOopLevelCount, "DailyCompletedAlleyOopLevel"},
    {"Play ", " ball machine level", " ball machine levels",
     &RemoteVariables::DailyQuestPlayedBallMachineLevelCount, "DailyPlayedBallMachineLevel"},
    {"Complete ", " ball machine level", " ball machine levels",
     &RemoteVariables::DailyQuestCompletedBallMachineLevelCount, "DailyCompletedBallMachineLevel"},
    {"Beat ", " boss", " bosses", &RemoteVariables::DailyQuestBossDefeatCount,
     "DailyDefeatedBossCount", "AchivementsTotalDefeatedBoss"},
    {"Collect ", " key", " keys", &RemoteVariables::DailyQuestCollectedKeyCount,
     "DailyCollectedKeyCount"},
    {"Open ", " chest", " chests", &RemoteVariables::DailyQuestOpenedChestCount,
     "DailyOpenedChestCount", "AchivementsTotalOpenChests"},
    {"Use Fever Mode ", " time", " times", &RemoteVariables::DailyQuestUsedFeverModeCount,
     "DailyUsedFeverModeCount", "AchivementsTotalUsedFeverMode"},
    {"Play ", " level", " levels", &RemoteVariables::DailyQuestPlayedLevelCount,
     "DailyPlayedLevelCount"},
    {"Block ", " shot", " shots", &RemoteVariables::DailyQuestBlockCount, "DailyBlockCount",
     "AchivementsTotalBlocks"},
    {"Make ", " dunk", " dunks", &RemoteVariables::DailyQuestMadeDunkCount, "DailyMadeDunkCount",
     "AchivementsTotalDunks"},
    {"Upgrade fans ", " level", " levels", &RemoteVariables::DailyQuestUpgradeFanLevelCount,
     "DailyUpgradeFanLevelCount"},
    {"Upgrade cheerleaders ", " level", " levels",
     &RemoteVariables::DailyQuestUpgradeCheerleaderLevelCount, "DailyUpgradeCheerleaderLevelCount"},
    {"Play ", " bonus level", " bonus levels", &RemoteVariables::DailyQuestPlayedBonusLevelCount,
     "DailyPlayedBonusLevelCount", "AchivementsTotalPlayedBonusLevel"},
    {"Unlock ", " hat", " hats", &RemoteVariables::DailyQuestUnlockedHatCount,
     "DailyUnlockedHatCount", "AchivementsTotalUnlockedItems"},
    {"Unlock ", " player", " players", &RemoteVariables::DailyQuestUnlockedPlayerCount,
     "DailyUnlockedPlayerCount", "AchivementsTotalUnlockedItems"},
    {"Unlock ", " sneaker", " sneakers", &RemoteVariables::DailyQuestUnlockedSneakerCount,
     "DailyUnlockedSneakerCount", "AchivementsTotalUnlockedItems"},
    {"Unlock ", " sleve", " sleves", &RemoteVariables::DailyQuestUnlockedSleeveCount,
     "DailyUnlockedSleeveCount", "AchivementsTotalUnlockedItems"},
    {"Unlock ", " bag", " bags", &RemoteVariables::DailyQuestUnlockedBagCount,
     "DailyUnlockedBagCount", "AchivementsTotalUnlockedItems"},
    {"Unlock ", " ball", " balls", &RemoteVariables::DailyQuestUnlockedBallCount,
     "DailyUnlockedBallCount", "AchivementsTotalUnlockedItems"},
    {"Unlock ", " hoop", " hoops", &RemoteVariables::DailyQuestUnlockedHoopCount,
     "DailyUnlockedHoopCount", "AchivementsTotalUnlockedItems"},
    {"Unlock ", " sticker", " stickers", &RemoteVariables::DailyQuestUnlockedStickerCount,
     "DailyUnlockedStickerCount", "AchivementsTotalUnlockedItems"},
}};

// The migration saves a count of 11 and makes the completed and collected flags 11 long, so a new
// row also needs a step that widens them. The level, fan and cheerleader rows use general keys
// that the quest reset leaves alone.
inline constexpr std::array<Achievement, 11> kAchievements{{
    {"Block shots ", " times", &RemoteVariables::AchievementsMadeBlockCount,
     "AchivementsTotalBlocks"},
    {"Made ", " dunks", &RemoteVariables::AchievementsMadeDunkCount, "AchivementsTotalDunks"},
    {"Complete ", " courts", &RemoteVariables::AchievementsCompletedCourtCount,
     "AchivementsTotalCompletedCourts"},
    {"Complete ", " levels", &RemoteVariables::AchievementsCompletedLevelCount, key::kLevel},
    {"Open ", " chests", &RemoteVariables::AchievementsOpenChestCount,
     "AchivementsTotalOpenChests"},
    {"Play ", " bonus levels", &RemoteVariables::AchievementsPlayedBonusLevelCount,
     "AchivementsTotalPlayedBonusLevel"},
    {"Unlock ", " items in the store", &RemoteVariables::AchievementsUnlockedItemCount,
     "AchivementsTotalUnlockedItems"},
    {"Use Fever Mode ", " times", &RemoteVariables::AchievementsUsedFeverModeCount,
     "AchivementsTotalUsedFeverMode"},
    {"Max out Fan level", "", &RemoteVariables::AchievementsFanLevelCount, key::kFanLevel},
    {"Max out Cheerleader level", "", &RemoteVariables::AchievementsCheerleaderLevelCount,
     key::kCheerleaderLevel},
    {"Defeat total ", " bosses", &RemoteVariables::AchievementsDefeatedBossCount,
     "AchivementsTotalDefeatedBoss"},
}};

}  // namespace rimguard
