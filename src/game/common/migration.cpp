/*
 * Brings a save up to date step by step. InitializeSavedState reads the version stamp, walks
 * kSteps in ascending order, applies each step above the stamp, then writes the new stamp and
 * saves. The steps write through Schema, which pairs the save with the tuning and works on lists
 * of keys. Later steps resize or refill arrays that earlier ones made, so their order matters. A
 * save stamped below the first step passes through all of them.
 */
#include "game/common/migration.h"

#include <initializer_list>

#include "game/common/quest_catalogue.h"
#include "game/common/saved_keys.h"

// Each step describes the save as one old build left it, so it spells its own keys and sizes, and
// must never change.
namespace rimguard {
namespace {

using Keys = std::initializer_list<std::string_view>;

// Only the 1.4 step sets this flag. Until it is true, a 2.2 stamp is read as 1.2.
constexpr std::string_view kStampCorrected = "Wrong Version 1.2 - 2.2 is corrected";

// The vocabulary of the steps.
struct Schema {
  // Both are borrowed references. A Schema is built for one step and must not outlive the call.
  SavedState& saved;
  const RemoteVariables& tuning;

  void Set(Keys keys, int value) const {
    for (const std::string_view key : keys) saved.SetInt(key, value);
  }
  // Replaces the whole array, so its earlier contents are lost. Use the Increase calls to keep
  // them.
  void SetFlags(Keys keys, int size, bool value) const {
    for (const std::string_view key : keys) saved.SetBools(key, std::vector<bool>(size, value));
  }
  // Item 0 and no other.
  void SetStarterFlags(Keys keys, int size) const {
    // The fill comes first because it replaces the array and would wipe the mark on item 0.
    SetFlags(keys, size, false);
    for (const std::string_view key : keys) saved.SetBoolAt(key, 0, true);
  }
  void SetZeros(Keys keys, int size) const {
    // The parentheses matter: they make size zeros, where braces would make one element holding
    // size.
    for (const std::string_view key : keys) saved.SetInts(key, std::vector<int>(size));
  }
  void SetNow(std::string_view key) const { saved.SetDateTime(key, saved.calendar().Now()); }

  // Sets the length to exactly newSize. Old entries keep their codes and new ones start false, but
  // an array that is already longer gets cut, so newSize must never be below the length the
  // earlier steps left.
  void IncreaseBoolArraySize(Keys keys, int newSize) const {
    for (const std::string_view key : keys) {
      saved.SetBools(key, Resized(saved.GetBools(key), newSize));
    }
  }
  void IncreaseIntArraySize(std::string_view key, int newSize) const {
    saved.SetInts(key, Resized(saved.GetInts(key), newSize));
  }

  // Takes the array by value, so the resize works on a copy. Added entries are false or 0.
  template <class T>
  static std::vector<T> Resized(std::vector<T> array, int size) {
    array.resize(size);
    return array;
  }
};

void FirstInstall(const Schema& s) {
  s.Set({key::kGems}, 0);
  for (const std::string_view level : Keys{key::kLevel, "BovandirLevel"}) {
    // Only a zero becomes 1, so a level already reached is kept.
    if (s.saved.GetInt(level) == 0) s.Set({level}, 1);
  }
  s.Set({"CurrentBossIndex", "CurrentShownSneakerIndex"}, 1);
  // These are the sizes of the first schema, not today's. OwnedBalls, for example, goes from 6
  // through 12, 24, 25 and 27 to 28 in later steps.
  s.SetStarterFlags({"OwnedBalls", "OwnedPlayers", "OwnedSneakers"}, 6);
  s.SetStarterFlags({"ShownPlayers", "ShownSneakers"}, 6);
  s.SetZeros({"totalVideosWatchedSneakers", "totalVideosWatchedPlayers", "totalVideosWatchedBalls"},
             6);
  s.Set({"lastSelectedOwnedSneaker", "lastSelectedOwnedBall", "lastSelectedOwnedPlayer"}, 0);
  s.saved.SetString(key::kSound, kEnabled);
  s.saved.SetString(key::kVibration, kEnabled);
  s.saved.Delete("FirstRun");
}

// A player's code indexes all three arrays, so they grow together.
void GrowPlayers(const Schema& s, int size) {
  s.IncreaseBoolArraySize({"OwnedPlayers", "ShownPlayers"}, size);
  s.IncreaseIntArraySize("totalVideosWatchedPlayers", size);
}

// Needs arrays of at least 36 entries, since it writes codes 30 to 35. The 1.64 step shows these
// players and the 1.69 step hides them again, so a save that crosses both ends with them hidden.
void ShowEpicPlayers(const Schema& s, bool shown) {
  for (int code = 30; code <= 35; ++code) s.saved.SetBoolAt("ShownPlayers", code, shown);
}

void AddTutorial(const Schema& s) {
  GrowPlayers(s, 12);
  if (s.tuning.showTutorial) s.saved.SetBool("TutorialPlayed", false);
  for (const std::string_view key : Keys{key::kLevel, "BovandirLevel"}) {
    const int level = s.saved.GetInt(key);
    // With the tutorial on, a new save's level goes from 1 back to 0 here, and the 1.5 step lifts
    // it to 1 again. Levels from 2 up are left alone.
    if (level == 0 || level == 1) s.Set({key}, s.tuning.showTutorial ? 0 : 1);
  }
}

// From here on a 2.2 stamp is taken at its word.
void MarkStampCorrected(const Schema& s) { s.saved.SetBool(kStampCorrected, true); }

void AddAccessories(const Schema& s) {
  s.Set({"CurrentShownHatIndex", "CurrentShownSleeveIndex", "CurrentShownBagIndex"}, 1);
  s.Set({"CurrentIndexInCollectableArray"}, 0);
  s.SetStarterFlags({"OwnedHats", "OwnedBags", "ShownHats", "ShownBags", "ShownBalls"}, 6);
  // Sleeves start with all 12 codes, so the 1.6 step, which widens hats and bags from 6 to 12,
  // leaves them out.
  s.SetStarterFlags({"OwnedSleeves", "ShownSleeves"}, 12);
  s.Set({"lastSelectedOwnedHat", "lastSelectedOwnedSleeve", "lastSelectedOwnedBag"}, 0);
  s.saved.Delete("BovandirLevel");
  // Catches saves that the tutorial step left at 0.
  if (s.saved.GetInt(key::kLevel) == 0) s.Set({key::kLevel}, 1);
  s.saved.Delete("TutorialPlayed");
}

void AddSecondPages(const Schema& s) {
  s.IncreaseBoolArraySize(
      {"ShownHats", "OwnedHats", "ShownBags", "OwnedBags", "ShownBalls", "OwnedBalls"}, 12);
  GrowPlayers(s, 30);
  // The 1.65 step makes this array anew with 18 zeros.
  s.saved.Delete("totalVideosWatchedSneakers");
}

void AddKeys(const Schema& s) { s.Set({"CollectedKeyCount"}, 0); }

void AddUpgrades(const Schema& s) {
  s.Set({"CheerleaderLevel", "FanLevel"}, 1);
  s.Set({"LastShownBossIndex"}, 12);
  s.Set({"LastShownSneakerIndex"}, 6);
  // The arrays must reach 36 entries before the epic players can be marked.
  GrowPlayers(s, 36);
  ShowEpicPlayers(s, true);
}

void AddVideoUnlocks(const Schema& s) {
  s.SetZeros({"totalVideosWatchedBags", "totalVideosWatchedHats", "totalVideosWatchedSleeves",
              "totalVideosWatchedSneakers"},
             18);
  // Leaves 18 sneakers, the length that the 1.68 step expects when it inserts its page.
  s.IncreaseBoolArraySize({"ShownSneakers", "OwnedSneakers"}, 18);
}

// Six new sneakers go in ahead of the epic ones, codes 12 to 17.
template <class T>
std::vector<T> WithNewSneakerPage(std::vector<T> array) {
  // Fixes the old length first, so that position 12 exists and the result has exactly 24 entries.
  array.resize(18);
  // Old codes 12 to 17 become 18 to 23: a sneaker owned at 14 is owned at 20 afterwards. A second
  // run would shift the array again, so this relies on the stamp.
  array.insert(array.begin() + 12, 6, T{});
  return array;
}

void AddBallsAndSneakers(const Schema& s) {
  s.SetZeros({"totalVideosWatchedBalls"}, 24);
  s.Set({"CurrentShownBallIndex"}, 1);
  s.Set({"LastShownBallIndex"}, 6);
  s.IncreaseBoolArraySize({"ShownBalls", "OwnedBalls"}, 24);
  for (const std::string_view key : {"ShownSneakers", "OwnedSneakers"}) {
    // Flags and video counts share the sneaker's code, so all three arrays must shift alike.
    s.saved.SetBools(key, WithNewSneakerPage(s.saved.GetBools(key)));
  }
  constexpr std::string_view kVideos = "totalVideosWatchedSneakers";
  s.saved.SetInts(kVideos, WithNewSneakerPage(s.saved.GetInts(kVideos)));
}

void AddBonusLevels(const Schema& s) {
  s.Set({"RewardedOrderIndex", "DunkAnimationIndex", "LastShownBagIndex", "LastShownHatIndex",
         "LastShownSleeveIndex", "ShotAnimationIndex"},
        0);
  ShowEpicPlayers(s, false);
}

void AddHalloweenAndHoops(const Schema& s) {
  s.SetZeros({"totalVideosWatchedSpecials"}, 12);
  s.SetNow("DiscountFinishTime");
  s.SetStarterFlags({"OwnedHoops", "ShownHoops", "OwnedStickers", "ShownStickers"}, 7);
  // None is owned or shown at first. Unlike hoops and stickers, specials have no equipped key.
  s.SetFlags({"OwnedSpecials", "ShownSpecials"}, 6, false);
  // Only the flags grow here. The video counters stay at 36 until the 1.73 step takes all three
  // arrays to 42.
  s.IncreaseBoolArraySize({"OwnedPlayers", "ShownPlayers"}, 37);
  s.IncreaseBoolArraySize({"OwnedBags", "ShownBags", "OwnedHats", "ShownHats"}, 13);
  s.IncreaseBoolArraySize({"OwnedBalls", "ShownBalls"}, 25);
  s.Set({"LastAppliedDiscount", "lastSelectedOwnedHoop", "lastSelectedOwnedSticker",
         "HalloweenLevelBlockRecord", "DiscountRunning", "IsNewHoopsAndStickersPromptShow",
         "NewHoopsAndStickersLevelSaved"},
        0);
}

void AddEnergy(const Schema& s) {
  s.saved.SetFloat("EnergyCapacity", 3);
  s.saved.SetFloat("EnergyRefillTime", 5);
  // Six counters against seven flags: they cover codes 0 to 5.
  s.SetZeros({"totalVideosWatchedHoops", "totalVideosWatchedStickers"}, 6);
  s.Set({"HeightIncrementalLevel", "EnergyCapacityIncrementalLevel",
         "EnergyRefillTimeIncrementalLevel"},
        1);
}

void AddTrends(const Schema& s) {
  s.Set({"upgradePanelCounter", "LastAppliedTrend", "TrendRunning"}, 0);
  s.SetNow("TrendFinishTime");
  GrowPlayers(s, 42);
}

void AddThreePointContest(const Schema& s) { s.Set({"ThreePointContestLevel"}, 0); }

// Runs for both 1.79 and 1.8. A save passing both ends as it would after one run, while a save
// already stamped 1.79 has its quest progress cleared.
void ResetQuests(const Schema& s) {
  // Yesterday, so that the first check draws the day's quests.
  s.saved.SetDateTime("LaunchDate", s.saved.calendar().Midnight(-1));
  // Five quest numbers, matched by the five entries in each daily flag array below.
  s.saved.SetInts("ActiveDailyQuests", {0, 1, 2, 3, 4});
  s.SetFlags({"CompletedDailyQuests", "CollectedDailyQuests"}, 5, false);
  s.Set({"TotalAchivementsCount"}, 11);
  s.SetFlags({"CompletedAchievements", "CollectedAchievements"}, 11, false);
  // Walks the current catalogue, so a quest added there is zeroed here only for saves older than
  // 1.8. Some totals are shared by several quests and are simply zeroed more than once.
  for (const DailyQuest& quest : kDailyQuests) {
    s.Set({quest.counterKey}, 0);
    if (!quest.totalKey.empty()) s.Set({quest.totalKey}, 0);
  }
}

void AddAchievementItems(const Schema& s) {
  s.IncreaseBoolArraySize({"OwnedSneakers", "ShownSneakers"}, 25);
  s.IncreaseBoolArraySize({"OwnedBalls", "ShownBalls"}, 27);
  s.IncreaseBoolArraySize({"OwnedStickers", "ShownStickers", "OwnedHoops", "ShownHoops"}, 8);
  s.SetFlags({"OwnedAchievements"}, 6, false);
  // Shown from the start, though none is owned yet.
  s.SetFlags({"ShownAchievements"}, 6, true);
  s.SetStarterFlags({"OwnedMascots"}, 2);
  s.Set({"lastSelectedOwnedMascot", "CompletedDailyQuestCount"}, 0);
}

void AddVideoUpgrades(const Schema& s) {
  s.SetZeros({"totalVideosWatchedFan", "totalVideosWatchedCheerleader"}, 12);
  s.SetZeros({"totalVideosWatchedHeight"}, 19);
  s.Set({"HeightLevel"}, 1);
}

// Brings the flag arrays it widens to the counts in kItemCategories: 43 players, 14 hats and bags,
// 28 balls, 9 stickers and hoops. Raising a count there calls for a new step here that widens the
// arrays to match.
void AddChristmas(const Schema& s) {
  s.SetFlags({"OwnedChristmases"}, 6, false);
  s.SetFlags({"ShownChristmases"}, 6, true);
  s.SetZeros({"totalVideosWatchedChristmases"}, 6);
  s.SetZeros({"totalVideosWatchedDunkContest"}, 12);
  s.SetFlags({"OwnedDunkContests"}, 12, false);
  s.IncreaseBoolArraySize({"OwnedBags", "OwnedHats", "ShownBags", "ShownHats"}, 14);
  s.IncreaseBoolArraySize({"OwnedBalls", "ShownBalls"}, 28);
  s.IncreaseBoolArraySize({"OwnedStickers", "OwnedHoops", "ShownStickers", "ShownHoops"}, 9);
  GrowPlayers(s, 43);
  s.Set({"ChristmasThemeActive", "totalVideosWatchedChristmasTheme", "DunkContestLevel",
         "IsChristmasModePromptShow", "IsChristmasModeLevelSaved"},
        0);
}

struct Step {
  // The stamp a save gets once the step is done. Rows must stay in ascending order.
  float version = 0;
  // Null for a version that only moves the stamp.
  void (*apply)(const Schema&) = nullptr;
};

// Versions that changed nothing in the save are left out, except the current one.
constexpr Step kSteps[] = {
    {kFirstInstallVersion, FirstInstall},
    {1.3F, AddTutorial},
    {1.4F, MarkStampCorrected},
    {1.5F, AddAccessories},
    {1.6F, AddSecondPages},
    {1.62F, AddKeys},
    {1.64F, AddUpgrades},
    {1.65F, AddVideoUnlocks},
    {1.68F, AddBallsAndSneakers},
    {1.69F, AddBonusLevels},
    {1.7F, AddHalloweenAndHoops},
    {1.71F, AddEnergy},
    {1.73F, AddTrends},
    {1.77F, AddThreePointContest},
    {1.79F, ResetQuests},
    {1.8F, ResetQuests},
    {1.81F, AddAchievementItems},
    {1.83F, AddVideoUpgrades},
    {1.86F, AddChristmas},
    {1.89F},
};

}  // namespace

// The tuning must be final before this call: the 1.3 step reads showTutorial once and does not run
// again.
void InitializeSavedState(SavedState& saved, const RemoteVariables& tuning) {
  float version = saved.GetFloat(key::kVersion);
  // One build stamped its saves 2.2 where it meant 1.2.
  if (version == 2.2F && !saved.GetBool(kStampCorrected)) version = 1.2F;

  for (const Step& step : kSteps) {
    // An equal stamp counts as done: a save at 1.65 skips the first eight rows and starts with
    // 1.68. A corrected 2.2 save skips the first install and starts with 1.3.
    if (version >= step.version) continue;
    if (step.apply) step.apply({saved, tuning});
    // A step and its stamp are saved together, so that no kill can make it run twice.
    saved.SetFloat(key::kVersion, step.version);
    saved.Save();
  }
}

}  // namespace rimguard
