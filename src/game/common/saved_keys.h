/*
 * Gives each key of the saved state one constant, so that the code that writes a value and the
 * code that reads it cannot drift apart in spelling. The text in quotes is what a save holds; the
 * constant's own name can change freely. No types are stated here, and SavedState reads a key that
 * holds another type as 0, false or "", so a mix-up shows as a missing value and not as an error.
 * kEnabled and kDisabled at the end are values, which is why they stand outside the key namespace.
 */
#pragma once

#include <string_view>

// The keys of the saved state. Saves in the wild hold them: never respell one.
namespace rimguard::key {

// Progress.
inline constexpr std::string_view kVersion = "Version";
// SavedState::level() reads this as 0 when it is absent or negative.
inline constexpr std::string_view kLevel = "Level";
// Change this through SavedState::AddGems(), which keeps the balance between 0 and kLargestInt and
// saves at once.
inline constexpr std::string_view kGems = "Gems";
inline constexpr std::string_view kCollectedKeyCount = "CollectedKeyCount";
// Starts with a small letter, unlike its neighbours. Keys are matched letter by letter, so the
// difference has to stay.
inline constexpr std::string_view kUpgradePanelCounter = "upgradePanelCounter";

// Settings, each kEnabled or kDisabled.
inline constexpr std::string_view kSound = "Sound";
// Holds a text, so GetBool() would return false for both settings. Compare GetString() with
// kEnabled or kDisabled instead.
inline constexpr std::string_view kVibration = "Vibration";

// Upgrades.
inline constexpr std::string_view kCheerleaderLevel = "CheerleaderLevel";
inline constexpr std::string_view kFanLevel = "FanLevel";
inline constexpr std::string_view kHeightLevel = "HeightLevel";
// A key of its own beside kHeightLevel: writing one does not change the other.
inline constexpr std::string_view kHeightIncrementalLevel = "HeightIncrementalLevel";
inline constexpr std::string_view kEnergyCapacityIncrementalLevel =
    "EnergyCapacityIncrementalLevel";
inline constexpr std::string_view kEnergyRefillTimeIncrementalLevel =
    "EnergyRefillTimeIncrementalLevel";
// Also separate from kEnergyCapacityIncrementalLevel, whose text merely begins in the same way.
inline constexpr std::string_view kEnergyCapacity = "EnergyCapacity";
inline constexpr std::string_view kEnergyRefillTime = "EnergyRefillTime";
// The keys that begin with totalVideosWatched have a small first letter, here and in the sections
// below.
inline constexpr std::string_view kTotalVideosWatchedFan = "totalVideosWatchedFan";
inline constexpr std::string_view kTotalVideosWatchedCheerleader = "totalVideosWatchedCheerleader";
inline constexpr std::string_view kTotalVideosWatchedHeight = "totalVideosWatchedHeight";

// Items. The keys of each category are in item_categories.h.
inline constexpr std::string_view kCurrentBossIndex = "CurrentBossIndex";
inline constexpr std::string_view kLastShownBossIndex = "LastShownBossIndex";
inline constexpr std::string_view kCurrentIndexInCollectableArray =
    "CurrentIndexInCollectableArray";
inline constexpr std::string_view kOwnedMascots = "OwnedMascots";
inline constexpr std::string_view kLastSelectedOwnedMascot = "lastSelectedOwnedMascot";

// Bonus levels and contests.
inline constexpr std::string_view kRewardedOrderIndex = "RewardedOrderIndex";
inline constexpr std::string_view kDunkAnimationIndex = "DunkAnimationIndex";
inline constexpr std::string_view kShotAnimationIndex = "ShotAnimationIndex";
inline constexpr std::string_view kThreePointContestLevel = "ThreePointContestLevel";
inline constexpr std::string_view kDunkContestLevel = "DunkContestLevel";
inline constexpr std::string_view kOwnedDunkContests = "OwnedDunkContests";
inline constexpr std::string_view kTotalVideosWatchedDunkContest = "totalVideosWatchedDunkContest";
inline constexpr std::string_view kHalloweenLevelBlockRecord = "HalloweenLevelBlockRecord";

// Sales, announcements and seasons.
inline constexpr std::string_view kDiscountRunning = "DiscountRunning";
inline constexpr std::string_view kDiscountFinishTime = "DiscountFinishTime";
inline constexpr std::string_view kLastAppliedDiscount = "LastAppliedDiscount";
inline constexpr std::string_view kTrendRunning = "TrendRunning";
inline constexpr std::string_view kTrendFinishTime = "TrendFinishTime";
inline constexpr std::string_view kLastAppliedTrend = "LastAppliedTrend";
inline constexpr std::string_view kIsNewHoopsAndStickersPromptShow =
    "IsNewHoopsAndStickersPromptShow";
// Differs from the next key only by its ending, so take care not to swap the two.
inline constexpr std::string_view kNewHoopsAndStickersLevelSaved = "NewHoopsAndStickersLevelSaved";
inline constexpr std::string_view kNewHoopsAndStickersLevel = "NewHoopsAndStickersLevel";
inline constexpr std::string_view kChristmasThemeActive = "ChristmasThemeActive";
inline constexpr std::string_view kTotalVideosWatchedChristmasTheme =
    "totalVideosWatchedChristmasTheme";
inline constexpr std::string_view kIsChristmasModePromptShow = "IsChristmasModePromptShow";
inline constexpr std::string_view kIsChristmasModeLevelSaved = "IsChristmasModeLevelSaved";
inline constexpr std::string_view kChristmasModeLevel = "ChristmasModeLevel";

// Quests and achievements. Their counters are in quest_catalogue.h.
inline constexpr std::string_view kLaunchDate = "LaunchDate";
inline constexpr std::string_view kDailyQuestsSet = "DailyQuestsSet";
inline constexpr std::string_view kActiveDailyQuests = "ActiveDailyQuests";
inline constexpr std::string_view kCompletedDailyQuests = "CompletedDailyQuests";
inline constexpr std::string_view kCollectedDailyQuests = "CollectedDailyQuests";
inline constexpr std::string_view kCompletedDailyQuestCount = "CompletedDailyQuestCount";
// The spelling without the second "e" is part of the key. With the text corrected, existing saves
// would read as 0 here.
inline constexpr std::string_view kTotalAchivementsCount = "TotalAchivementsCount";
inline constexpr std::string_view kCompletedAchievements = "CompletedAchievements";
inline constexpr std::string_view kCollectedAchievements = "CollectedAchievements";

// The only key in this list written with underscores.
inline constexpr std::string_view kNotificationEventSent = "notification_event_sent";

}  // namespace rimguard::key

namespace rimguard {

// These two words are stored in saves as the value of a setting, so their spelling is as fixed as
// that of the keys.
inline constexpr std::string_view kEnabled = "Enabled";
inline constexpr std::string_view kDisabled = "Disabled";

}  // namespace rimguard
