/*
 * Plays a level to get a good save, spoils that save in one of a dozen ways and starts again from
 * the same path, expecting the good save's valuables back. A row of damage is a name and a
 * function over the path, so one test body serves them all. State passes between the games through
 * files: the save, the `.backup` beside it and the `.damaged-1` that a bad save is set aside as.
 * Both texts are read before the second game starts, since that start may replace the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/common/saved_keys.h"
#include "playtest/playtest.h"
#include "playtest/valuables.h"

// A save that is damaged, missing or no save at all, beside a good last copy: the next start plays
// on from the copy, sets the bad file aside and says so once.
namespace rimguard {
namespace {

using Json = nlohmann::json;
using testing::SizeIs;

// A file that cannot be opened reads as empty text, so reading `bad` works even after damage that
// leaves no file.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

// Of another type than any the game writes under the key.
Json OtherType(const Json& value) { return value.is_string() ? Json(7) : Json("x"); }

struct Damage {
  std::string name;
  // Changes the good save at `path`.
  std::function<void(const std::filesystem::path& path)> apply;
  // Whether a file is left to set aside.
  bool leavesAFile = true;
  // Of the log: a link to nowhere also cannot be written until its drive is back.
  int lines = 1;
};

// Changes nothing but the version. 1.0 is dumped with its point and so read back as a float, not
// as the integer 1.
Damage WithVersion(const std::string& name, const Json& version) {
  return {"version " + name, [version](const std::filesystem::path& path) {
            Json save = Json::parse(ReadFile(path));
            save[std::string(key::kVersion)] = version;
            WriteFile(path, save.dump());
          }};
}

Damage WithText(const std::string& text) {
  return {text, [text](const std::filesystem::path& path) { WriteFile(path, text); }};
}

std::vector<Damage> Damages() {
  return {
      WithVersion("as a text", "1.89"),
      {"no version",
       [](const std::filesystem::path& path) {
         Json save = Json::parse(ReadFile(path));
         save.erase(std::string(key::kVersion));
         WriteFile(path, save.dump());
       }},
      WithVersion("0", 0),
      WithVersion("-1", -1),
      WithVersion("true", true),
      WithVersion("1.0", 1.0),
      {"missing", [](const std::filesystem::path& path) { std::filesystem::remove(path); }, false},
      {"a link to a drive that is not mounted",
       [](const std::filesystem::path& path) {
         // A link cannot be made over an existing file, so the save goes first.
         std::filesystem::remove(path);
         std::filesystem::create_symlink("/unmounted/rimguard/save.json", path);
       },
       false, 2},
      WithText("{}"),
      WithText(R"({"a": 1})"),
      {"every key of the wrong type",
       [](const std::filesystem::path& path) {
         Json save = Json::parse(ReadFile(path));
         for (auto& [key, value] : save.items()) {
           // Before `::` only the namespace `key` is looked up, although the loop variable has the
           // same name.
           if (key != key::kVersion) value = OtherType(value);
         }
         WriteFile(path, save.dump());
       }},
      {"every key garbled",
       [](const std::filesystem::path& path) {
         Json save = Json::parse(ReadFile(path));
         for (auto& [key, value] : save.items()) value = OtherType(value);
         WriteFile(path, save.dump());
       }},
  };
}

void OwnSomething(SavedState& saved) {
  saved.SetInt(key::kGems, 4321);
  saved.SetInt(key::kCollectedKeyCount, 2);
  saved.SetInt(key::kFanLevel, 4);
  saved.SetBoolAt("OwnedHats", 3, true);
  saved.SetBoolAt("OwnedAchievements", 1, true);
}

// A line about the `.backup` or `.damaged-1` file counts too, since their paths begin with the
// save's.
std::vector<std::string> LinesAbout(const std::vector<std::string>& log, const std::string& path) {
  std::vector<std::string> lines;
  for (const std::string& line : log) {
    if (line.find(path) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

TEST(SaveRecovery, EveryBadSaveBesideAGoodCopyKeepsAllOfTheCopy) {
  const std::filesystem::path folder = testing::TempDir() + "bad-saves";
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    // A `.backup` or `.damaged-1` left by the row before would be taken for this one's.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "save.json";
    {
      // The first game ends with this block, so that it cannot write over the damage.
      Playtest first({.level = 9, .prepareSave = OwnSomething, .saveFile = path.string()});
      first.Wait(1);
    }
    const std::string good = ReadFile(path);
    damage.apply(path);
    const std::string bad = ReadFile(path);

    Playtest play({.saveFile = path.string()});
    EXPECT_EQ(ValuablesDiffer(SaveReader(good).saved(), play.saved()), "");
    EXPECT_THAT(LinesAbout(play.log(), path.string()), SizeIs(damage.lines));
    if (damage.leavesAFile) {
      EXPECT_EQ(ReadFile(path.string() + ".damaged-1"), bad);
    }
    play.Wait(2);
    // The bad save must not have replaced the copy while the game went on.
    EXPECT_EQ(ValuablesDiffer(SaveReader(good).saved(),
                              SaveReader(ReadFile(path.string() + ".backup")).saved()),
              "");
    play.Relaunch();
    EXPECT_EQ(ValuablesDiffer(SaveReader(good).saved(), play.saved()), "");
  }
}

}  // namespace
}  // namespace rimguard
