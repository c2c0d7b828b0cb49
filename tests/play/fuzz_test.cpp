#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/common/first_arrays.h"
#include "game/common/saved_keys.h"
#include "game/common/stored_array.h"
#include "game/common/tuning_keys.h"
#include "playtest/playtest.h"
#include "playtest/valuables.h"

// Hostile tuning and damaged saves: the game starts and plays on, and a good save stays good.
namespace rimguard {
namespace {

using Json = nlohmann::json;

constexpr int kSeeds = 4;
constexpr double kMonkeySeconds = 40;
// Every feature on, so that every array is read.
constexpr const char* kEverything = RIMGUARD_TUNING_DIR "/everything.json";

// Of every type a reader might not expect.
Json HostileValue(Random& random) {
  const Json values[] = {0,
                         -1,
                         -2147483647 - 1,
                         2147483647,
                         1e30,
                         -1e30,
                         0.5,
                         true,
                         false,
                         "",
                         ",",
                         ",,3,",
                         "-5,-5",
                         "0,0,0",
                         "x,y",
                         "999999999999",
                         "1e9",
                         "nan",
                         "Unknown",
                         "-1"};
  return random.Pick(values);
}

std::string HostileTuning(int seed) {
  Random random(seed);
  Json tuning = Json::object();
  for (const TuningKey& key : TuningKeys()) {
    if (random.Below(3) == 0) tuning[std::string(key.name)] = HostileValue(random);
  }
  return tuning.dump();
}

void PlayAsAMonkey(Playtest& play, int seed) {
  EXPECT_NO_THROW(play.Run(fmt::format("monkey {} {}\n", kMonkeySeconds, seed))) << play.State();
}

TEST(Fuzz, HostileTuningNeitherStopsNorBreaksTheGame) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(HostileTuning(seed));
    Playtest play({.tuning = HostileTuning(seed)});
    PlayAsAMonkey(play, seed);
  }
}

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  return Json::parse(file, nullptr, /*allow_exceptions=*/false);
}

// Plays, starts again from what was saved and plays on: the file must still be whole, with the
// balance the game had.
void PlayOnAcrossARelaunch(Playtest& play, const std::filesystem::path& path, int seed) {
  PlayAsAMonkey(play, seed);
  const int gems = play.saved().GetInt("Gems");
  play.Relaunch();
  EXPECT_TRUE(ReadJson(path).is_object()) << "seed " << seed;
  EXPECT_EQ(play.saved().GetInt("Gems"), gems) << "seed " << seed;
  PlayAsAMonkey(play, seed + kSeeds);
}

// Replaces some values of the save with hostile ones, as a damaged or doctored file would hold.
// The balance stays one that the game could have left, so that the monkey can still judge it.
void Garble(const std::filesystem::path& path, int seed) {
  Random random(seed);
  Json save = ReadJson(path);
  for (auto& [key, value] : save.items()) {
    if (random.Below(4) == 0) value = HostileValue(random);
  }
  save["Gems"] = random.Below(5000);
  std::ofstream(path) << save.dump();
}

TEST(Fuzz, AGarbledSaveStillStartsPlaysAndIsSavedWhole) {
  const std::filesystem::path folder = testing::TempDir() + "fuzzed-saves";
  std::filesystem::create_directories(folder);
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const std::filesystem::path path = folder / fmt::format("save{}.json", seed);
    {
      Playtest first({.saveFile = path.string()});
      first.Wait(1);
    }
    Garble(path, seed);
    Playtest play({.saveFile = path.string()});
    PlayOnAcrossARelaunch(play, path, seed);
  }
}

// Arrays as a damaged or doctored save might hold them: of the wrong type or length, with numbers
// no index can take, in broken encodings, or not text at all.
Json HostileArray(Random& random, bool ofFlags) {
  const int huge = 100'000;
  const Json both[] = {"", EncodeBools({}), EncodeInts({}),
                       ofFlags ? EncodeInts({1, 0, 1}) : EncodeBools({true, false}), "!!!!",
                       "AgUAAA", "AQ==",
                       // A header that promises four thousand million entries.
                       "Av////8A", 7, -1.5, true};
  if (ofFlags) {
    const Json flags[] = {EncodeBools({true}), EncodeBools(std::vector<bool>(huge, true))};
    return random.Below(3) == 0 ? random.Pick(flags) : random.Pick(both);
  }
  const Json numbers[] = {
      EncodeInts({-1}), EncodeInts({-2147483647 - 1, 2147483647, 1'000'000'000}),
      EncodeInts(std::vector<int>(huge, -7)), EncodeInts(std::vector<int>(huge, 2147483647))};
  return random.Below(2) == 0 ? random.Pick(numbers) : random.Pick(both);
}

void GarbleArrays(const std::filesystem::path& path, int seed) {
  Random random(seed);
  Json save = ReadJson(path);
  for (auto& [key, value] : save.items()) {
    const bool ofFlags = !FirstBools(key).empty();
    if ((ofFlags || !FirstInts(key).empty()) && random.Below(2) == 0) {
      value = HostileArray(random, ofFlags);
    }
  }
  std::ofstream(path) << save.dump();
}

// Each of the menu's panels reads arrays of its own when it opens.
void VisitTheMenusPanels(Playtest& play) {
  const std::pair<const char*, const char*> panels[] = {
      {"OpenMarket", "CloseMarket"},
      {"OpenDailyQuestsPanel", "CloseDailyQuestsPanel"},
      {"OpenUpgradePanel", "CloseUpgradePanel"},
      {"OpenChristmasPanel", "CloseChristmasPanel"},
      {"OpenThreePointContestOfferPanel", "CloseThreePointContestOfferPanel"}};
  for (const auto& [open, close] : panels) {
    if (!play.CanPress(open)) continue;
    play.Tap(open);
    play.Wait(1);
    if (play.CanPress(close)) play.Tap(close);
    play.Wait(0.5);
  }
}

TEST(Fuzz, HostileStoredArraysNeitherStopNorBreakTheGame) {
  const std::filesystem::path folder = testing::TempDir() + "fuzzed-arrays";
  std::filesystem::create_directories(folder);
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const std::filesystem::path path = folder / fmt::format("save{}.json", seed);
    {
      Playtest first({.level = 1 + seed * 6, .saveFile = path.string(), .tuningFile = kEverything});
      first.Wait(1);
    }
    GarbleArrays(path, seed);
    Playtest play({.saveFile = path.string(), .tuningFile = kEverything});
    EXPECT_NO_THROW(VisitTheMenusPanels(play)) << play.State();
    PlayOnAcrossARelaunch(play, path, seed);
  }
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A save the game itself wrote, with one key at a time of a type the game never writes there: the
// next start keeps everything of value that the file still holds, and all of the last good copy
// when the garbled key is the version.
TEST(Fuzz, EachGarbledKeyOfAWrittenSaveCostsNothingElse) {
  const std::filesystem::path folder = testing::TempDir() + "garbled-keys";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "save.json";
  {
    Playtest first({.level = 9,
                    .prepareSave =
                        [](SavedState& saved) {
                          saved.SetInt(key::kGems, 4321);
                          saved.SetInt(key::kCollectedKeyCount, 2);
                          saved.SetBoolAt("OwnedHats", 3, true);
                        },
                    .saveFile = path.string()});
    first.Wait(1);
  }
  const std::string good = ReadText(path);
  const std::string backup = ReadText(path.string() + ".backup");
  const Json written = Json::parse(good);
  for (const auto& [name, value] : written.items()) {
    SCOPED_TRACE(name);
    Json garbled = written;
    garbled[name] = value.is_string() ? Json(7) : Json("x");
    std::ofstream(path) << garbled.dump();
    std::ofstream(path.string() + ".backup") << backup;
    const bool isVersion = name == key::kVersion;
    const SaveReader held(isVersion ? good : garbled.dump());
    Playtest play({.saveFile = path.string()});
    EXPECT_EQ(ValuablesDiffer(held.saved(), play.saved()), "");
  }
}

}  // namespace
}  // namespace rimguard
