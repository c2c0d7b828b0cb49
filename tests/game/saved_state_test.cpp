/*
 * Pins the saved state: the text forms of arrays and dates, the fallback for damaged entries, and
 * the migration that brings a save of any tested version up to the current schema. Values pass
 * from SavedState through the preferences into a save file held in memory, so a test can look at
 * the typed value, the stored text or the written file. The version stamp in the save decides
 * which migration steps run. The Migration test at the end builds its own chain of objects for
 * each row.
 */
#include "game/common/saved_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include "captured_log.h"
#include "game/common/first_arrays.h"
#include "game/common/migration.h"
#include "game/common/save_check.h"
#include "game/common/saved_keys.h"
#include "game/common/stored_array.h"
#include "services/built_in/calendars.h"
#include "services/built_in/json_preferences.h"
#include "services/save/flat_json.h"
#include "services/save/save_file.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Holds one save and all it rests on. Members are built in the order they are declared, and each
// is handed the ones before it that it needs, so files, file, preferences, calendar and saved must
// keep this order.
class SavedStateTest : public testing::Test {
 protected:
  void Migrate() {
    InitializeSavedState(saved, tuning);
    // Ending the frame brings the changes into files, where a test can read the text that was
    // written.
    preferences.EndFrame(0);
  }

  CapturedLog log;
  MemoryFiles files;
  SaveFile file{files, "save", IsSaveOfThisGame};
  JsonPreferences preferences{file};
  SimulatedCalendar calendar{*ParseDateTime("2026-03-01T12:00:00"), 3600};
  SavedState saved{preferences, calendar};
  RemoteVariables tuning;
};

TEST_F(SavedStateTest, ArraysAndDatesKeepTheirStoredForms) {
  saved.SetBools("flags", {true, false, false, false, false, false, false, true, true});
  saved.SetInts("ints", {1, -2});
  saved.SetDateTime("date", *ParseDateTime("2000-01-01"));
  // The exact texts are pinned as well as the values, so a changed encoding fails here even if it
  // still reads back what it wrote.
  EXPECT_EQ(saved.GetString("flags"), "AgkAAACBAQ==");
  EXPECT_EQ(saved.GetString("ints"), "AQEAAAD+////");
  EXPECT_EQ(saved.GetString("date"), "-8592549220854775808");
  EXPECT_THAT(saved.GetBools("flags"), ElementsAre(1, 0, 0, 0, 0, 0, 0, 1, 1));
  EXPECT_THAT(saved.GetInts("ints"), ElementsAre(1, -2));
  EXPECT_EQ(saved.GetDateTime("date"), ParseDateTime("2000-01-01"));
}

TEST_F(SavedStateTest, CorruptArraysAreLoggedAndReadAsOnAFirstInstall) {
  const std::string corrupt = "Corrupt preference file for ";
  // The last case is a sound array of the wrong kind, which gets a message of its own but the same
  // fallback.
  const std::pair<std::string, std::string> flagCases[] = {
      {"not Base64!!", corrupt + "OwnedMascots"},
      {"AgE=", corrupt + "OwnedMascots"},
      // Claims nine flags and holds eight.
      {"AgkAAAD/", corrupt + "OwnedMascots"},
      {EncodeInts({3}), "OwnedMascots is not a boolean array"}};
  for (const auto& [text, line] : flagCases) {
    saved.SetString(key::kOwnedMascots, text);
    EXPECT_THAT(saved.GetBools(key::kOwnedMascots), ElementsAre(true, false));
    // Take also empties the log, so each round sees just the line of its own case.
    EXPECT_THAT(log.Take(), ElementsAre(line));
  }
  const std::pair<std::string, std::string> intCases[] = {
      {"AQEA", corrupt + "ActiveDailyQuests"},
      {EncodeBools({}), "ActiveDailyQuests is not a Int32 array"}};
  for (const auto& [text, line] : intCases) {
    saved.SetString(key::kActiveDailyQuests, text);
    EXPECT_THAT(saved.GetInts(key::kActiveDailyQuests), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(log.Take(), ElementsAre(line));
  }
}

TEST_F(SavedStateTest, NoIndexReachesPastAnArray) {
  saved.SetBools("ShownChristmases", {false});
  // One flag was stored and six come back: the stored false stays, and the five that were lacking
  // read as true.
  EXPECT_THAT(saved.GetBools("ShownChristmases"), ElementsAre(0, 1, 1, 1, 1, 1));
  // The valid indexes are 0 to 5, so these two lie just outside. Writing true there must not be
  // seen by a later read.
  for (const int index : {-1, 6}) {
    saved.SetBoolAt("ShownChristmases", index, true);
    EXPECT_FALSE(saved.GetBoolAt("ShownChristmases", index));
  }
  // Nothing is stored under this key yet, so the write has to start from the full array of zeros
  // instead of an empty one.
  saved.SetIntAt("totalVideosWatchedHoops", 5, 2);
  EXPECT_THAT(saved.GetInts("totalVideosWatchedHoops"), ElementsAre(0, 0, 0, 0, 0, 2));
}

TEST_F(SavedStateTest, AFirstInstallEndsWithEveryKeyAndArrayOfTheCurrentSchema) {
  tuning.showTutorial = true;
  Migrate();
  EXPECT_EQ(saved.GetFloat(key::kVersion), 1.89F);
  EXPECT_EQ(saved.level(), 1);
  // Midnight of 28 February, the day before the calendar's date, less the 3600 seconds given to
  // the calendar.
  EXPECT_EQ(saved.GetDateTime(key::kLaunchDate), ParseDateTime("2026-02-27T23:00:00"));
  EXPECT_FALSE(saved.Has("BovandirLevel") || saved.Has("TutorialPlayed"));

  const FlatJson written = ParseFlatJson(files.contents["save"]);
  EXPECT_THAT(written.values, SizeIs(135));
  int arrays = 0;
  for (const auto& [name, value] : written.values) {
    // Only keys with a first array are compared here; plain values count towards the total above
    // alone.
    if (FirstBools(name).empty() && FirstInts(name).empty()) continue;
    ++arrays;
    EXPECT_THAT(saved.GetString(name),
                testing::AnyOf(EncodeBools(FirstBools(name)), EncodeInts(FirstInts(name))))
        << name;
  }
  EXPECT_EQ(arrays, 43);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SavedStateTest, AnOlderSaveKeepsWhatThePlayerOwnsAndMovesItsSneakersOnce) {
  saved.SetFloat(key::kVersion, 1.67F);
  saved.SetInt(key::kGems, 900);
  std::vector<bool> sneakers(18);
  sneakers[0] = sneakers[11] = sneakers[12] = true;
  saved.SetBools("OwnedSneakers", sneakers);
  Migrate();
  // The second run finds the stamp that the first one left, so the sneaker must not move again.
  Migrate();
  sneakers.resize(25);
  // The sneaker at 12 has moved to 18 and the list has grown from 18 flags to 25, while 0 and 11
  // stay where they were.
  sneakers[12] = false;
  sneakers[18] = true;
  // Decodes the stored text itself, because GetBools fills up a short array and would hide a list
  // that had not grown.
  EXPECT_EQ(DecodeBools("", saved.GetString("OwnedSneakers")), sneakers);
  EXPECT_EQ(saved.gems(), 900);
}

TEST_F(SavedStateTest, TheStampDecidesWhichStepsRun) {
  struct Case {
    float stamp;
    bool corrected;
    float finalStamp;
    int blocks;
  };
  // The block count shows whether the old steps ran, as one of them resets it to 0. A stamp of
  // 1.79 lets that step run and 1.8 is already past it. A stamp of 2.2 counts as wrong until the
  // correction is marked: the save is then migrated like an old one and ends at 1.89. Once marked,
  // 2.2 is left alone.
  for (const Case& save : {Case{1.79F, true, 1.89F, 0}, Case{1.8F, true, 1.89F, 40},
                           Case{2.2F, false, 1.89F, 0}, Case{2.2F, true, 2.2F, 40}}) {
    // All cases share one save, so every key that a case depends on is set again before it
    // migrates.
    saved.SetFloat(key::kVersion, save.stamp);
    saved.SetBool("Wrong Version 1.2 - 2.2 is corrected", save.corrected);
    saved.SetInt("AchivementsTotalBlocks", 40);
    saved.SetInt(key::kGems, 70);
    Migrate();
    EXPECT_EQ(saved.GetFloat(key::kVersion), save.finalStamp) << save.stamp;
    EXPECT_EQ(saved.GetInt("AchivementsTotalBlocks"), save.blocks) << save.stamp;
    EXPECT_EQ(saved.gems(), 70);
  }
}

// Stored forms as the rows below spell them: flags as T and F, int arrays as a list, else the
// value.
constexpr std::string_view kAbsent = "absent";

// Flags("T", 2) gives "TFF"; the calls can be nested to put flags after a set one.
std::string Flags(std::string_view start, int falses) {
  return std::string(start) + std::string(falses, 'F');
}

std::string Zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += i == 0 ? "0" : ",0";
  return text;
}

// Puts a row's form under its key, and the key decides how the form is read. Int arrays can only
// be given as absent, since any form that is not for flags goes through stoi and is stored as a
// single number.
void Store(SavedState& saved, std::string_view key, std::string_view form) {
  if (form == kAbsent) return saved.Delete(key);
  if (!FirstBools(key).empty()) {
    std::vector<bool> flags;
    for (const char flag : form) flags.push_back(flag == 'T');
    return saved.SetBools(key, flags);
  }
  saved.SetInt(key, std::stoi(std::string(form)));
}

// The reverse of Store. Arrays are decoded from the raw text, so their length is the stored one,
// with nothing filled in. Other values are read as floats, which print whole numbers without a
// fraction: 1 gives "1".
std::string Stored(const SavedState& saved, std::string_view key) {
  if (!saved.Has(key)) return std::string(kAbsent);
  if (!FirstBools(key).empty()) {
    std::string flags;
    for (const bool flag : DecodeBools(key, saved.GetString(key))) flags += flag ? 'T' : 'F';
    return flags;
  }
  if (!FirstInts(key).empty())
    return fmt::format("{}", fmt::join(DecodeInts(key, saved.GetString(key)), ","));
  return fmt::format("{}", saved.GetFloat(key));
}

// Each step, seen from a save of the version before it: what it leaves under a key that no later
// step changes. The stamp 0 is a first install.
TEST(Migration, EachStepBringsASaveOfTheVersionBeforeItUp) {
  struct Row {
    float stamp;
    std::string_view key;
    std::string before;
    std::string after;
  };
  const std::string absent(kAbsent);
  // In the 1.65 row the set flag goes from index 12 of 18 flags to index 18 of 25. The last two
  // rows check that a value the steps have no reason to touch comes through.
  const Row rows[] = {
      {0, key::kGems, absent, "0"},
      {1.2F, key::kLevel, "0", "1"},
      {1.3F, "Wrong Version 1.2 - 2.2 is corrected", absent, "1"},
      {1.4F, "OwnedSleeves", absent, Flags("T", 11)},
      {1.4F, "TutorialPlayed", "0", absent},
      {1.5F, "OwnedHats", "FFFFFT", Flags("FFFFFT", 8)},
      {1.6F, key::kCollectedKeyCount, absent, "0"},
      {1.62F, key::kFanLevel, absent, "1"},
      {1.64F, "totalVideosWatchedHats", absent, Zeros(18)},
      {1.65F, "OwnedSneakers", Flags(Flags("", 12) + "T", 5), Flags(Flags("", 18) + "T", 6)},
      {1.68F, "ShotAnimationIndex", absent, "0"},
      {1.69F, "HalloweenLevelBlockRecord", absent, "0"},
      {1.7F, key::kEnergyCapacity, absent, "3"},
      {1.71F, key::kUpgradePanelCounter, "5", "0"},
      {1.73F, key::kThreePointContestLevel, "2", "0"},
      {1.77F, "AchivementsTotalBlocks", "40", "0"},
      {1.79F, "AchivementsTotalBlocks", "40", "0"},
      {1.8F, key::kOwnedMascots, absent, "TF"},
      {1.81F, key::kHeightLevel, absent, "1"},
      {1.83F, "OwnedChristmases", absent, Flags("", 6)},
      {1.86F, key::kGems, "70", "70"},
      {1.89F, key::kFanLevel, "3", "3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.stamp << " " << row.key);
    // Each row gets its own files and save, so no key or stamp carries over from the row before.
    MemoryFiles files;
    SaveFile file{files, "save", IsSaveOfThisGame};
    JsonPreferences preferences{file};
    const SimulatedCalendar calendar{DateTime{}};
    SavedState saved{preferences, calendar};
    // A first install is told by the missing stamp, so 0 is not written.
    if (row.stamp != 0) saved.SetFloat(key::kVersion, row.stamp);
    Store(saved, row.key, row.before);
    InitializeSavedState(saved, RemoteVariables());
    EXPECT_EQ(Stored(saved, row.key), row.after);
    EXPECT_EQ(saved.GetFloat(key::kVersion), 1.89F);
  }
}

}  // namespace
}  // namespace rimguard
