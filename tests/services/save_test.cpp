/*
 * Breaks saving at each point where the disk can fail and checks what the next launch would load.
 * FailingFiles counts operations in memory, and FailEachOperation repeats a trial with the failure
 * one operation later until the trial gets through untouched. SaveFile is tried alone, then behind
 * BackgroundSave, then on a real folder with symbolic links. The JsonPreferences tests cover the
 * layer above: when it writes, which values the text holds, and how it retries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "captured_log.h"
#include "services/built_in/json_preferences.h"
#include "services/save/save_file.h"
#include "services/threaded/background_save.h"

namespace rimguard {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

const std::string kOld = R"({"Level":1})";
const std::string kNew = R"({"Level":2,"Gems":500})";
const std::string kGarbled = R"({"Level":)";

// The game's own check asks more; this one is enough to tell a save from other JSON.
bool IsTestSave(const FlatJson& json) {
  // The level must be an integer: a save with "Level":"2" is valid JSON and still counts as
  // damaged.
  const auto level = json.values.find("Level");
  return level != json.values.end() && std::holds_alternative<std::int64_t>(level->second);
}

// Fails its Nth operation, and after a kill every later one too. A failed write is torn.
class FailingFiles final : public MemoryFiles {
 public:
  // Counts down with each read, write and rename; at INT_MAX no test here comes near a failure.
  int operationsBeforeFailure = INT_MAX;
  bool killed = false;

  // Below zero means that the failing operation was reached, even if the code under test hid the
  // failure.
  bool hasFailed() const { return operationsBeforeFailure < 0; }

  std::optional<std::string> Read(const std::string& path) override {
    return Works() ? MemoryFiles::Read(path) : std::nullopt;
  }
  bool Write(const std::string& path, std::string_view bytes) override {
    if (Works()) return MemoryFiles::Write(path, bytes);
    // Exactly -1 marks the operation that fails, which leaves the first half of its bytes behind.
    // Later writes after a kill leave the contents as they were.
    if (operationsBeforeFailure == -1) contents[path] = bytes.substr(0, bytes.size() / 2);
    return false;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return Works() && MemoryFiles::Rename(from, to);
  }

 private:
  // Counts first and judges after. With 2 to start, two operations pass at 1 and 0 and the third
  // fails at -1; the fourth, at -2, works again unless killed is set.
  bool Works() {
    --operationsBeforeFailure;
    return killed ? operationsBeforeFailure >= 0 : operationsBeforeFailure != -1;
  }
};

// Runs `trial(files, ...)` on a disk that holds kOld, once for each operation at which it can fail,
// with what `before(files)` returns. Only the trial's operations fail.
template <class Before, class Trial>
void FailEachOperation(Before before, Trial trial) {
  for (const bool killed : {false, true}) {
    // Has no upper bound, because the trial's number of operations is not known here. With three
    // of them, n = 0, 1 and 2 fail, and n = 3 runs the trial whole and ends the loop.
    for (int n = 0;; ++n) {
      SCOPED_TRACE(testing::Message() << "operation " << n << (killed ? ", killed" : ""));
      FailingFiles files;
      SaveFile(files, "save", IsTestSave).Write(kOld);
      // Must come before the failure is armed, or the preparation would use up operations meant
      // for the trial. The reference keeps the returned value alive, and lets the trial take it as
      // an lvalue.
      auto&& prepared = before(files);
      files.operationsBeforeFailure = n;
      files.killed = killed;
      trial(files, prepared);
      if (!files.hasFailed()) break;
    }
  }
}

template <class Trial>
void FailEachOperation(Trial trial) {
  FailEachOperation([](FailingFiles& /*files*/) { return 0; },
                    [&trial](FailingFiles& files, int /*nothing*/) { trial(files); });
}

// Takes the files by value as plain MemoryFiles: a FailingFiles passed in loses its failures, as
// after a restart on a working disk, and any recovery writes to the copy and not to the trial's
// files.
std::string NextLaunchFinds(MemoryFiles files) {
  return SaveFile(files, "save", IsTestSave).Load();
}

// A write that failed or was cut short is no damage: the next start has nothing to recover.
std::string NextLaunchQuietlyFinds(const MemoryFiles& files) {
  EXPECT_THAT(files.contents, Not(Contains(Key(HasSubstr("damaged")))));
  CapturedLog log;
  std::string text = NextLaunchFinds(files);
  EXPECT_THAT(log.Take(), IsEmpty());
  return text;
}

// A launch that went well, before any failure.
std::unique_ptr<SaveFile> Launched(FailingFiles& files) {
  auto save = std::make_unique<SaveFile>(files, "save", IsTestSave);
  EXPECT_EQ(save->Load(), kOld);
  return save;
}

TEST(SaveFile, AnyFailedWriteLeavesTheOldSaveOrTheNewAndNothingToRecover) {
  FailEachOperation(Launched, [](FailingFiles& files, std::unique_ptr<SaveFile>& save) {
    const CapturedLog quiet;
    const bool written = save->Write(kNew);
    // A write that reported success must be found. One that reported failure may still have put
    // the new text in place, so either save will do.
    EXPECT_THAT(NextLaunchQuietlyFinds(files), AnyOf(kNew, written ? kNew : kOld));
  });
}

TEST(SaveFile, AFailedReadAtLaunchCostsNothing) {
  FailEachOperation([](FailingFiles& files) {
    const CapturedLog quiet;
    const std::string loaded = SaveFile(files, "save", IsTestSave).Load();
    // One failed read must be made good within the same launch. Only when every later operation
    // fails too may the launch come up empty, and the next one still finds the save.
    EXPECT_THAT(loaded, AnyOf(kOld, files.killed ? "{}" : kOld));
    EXPECT_EQ(NextLaunchFinds(files), kOld);
  });
}

// The writer's thread makes the text and writes it; the frame only hands it over.
TEST(BackgroundSave, AnyFailedWriteLeavesTheOldSaveOrTheNewAndNothingToRecover) {
  FailEachOperation(Launched, [](FailingFiles& files, std::unique_ptr<SaveFile>& file) {
    const CapturedLog quiet;
    {
      // The block ends the BackgroundSave before the files are looked at. Write returns true even
      // in the rounds where the disk fails, so it tells only that the text was taken over, and
      // either save may be found afterwards.
      BackgroundSave save(*file);
      EXPECT_TRUE(save.Write([] { return kNew; }));
    }
    EXPECT_THAT(NextLaunchQuietlyFinds(files), AnyOf(kNew, kOld));
  });
}

TEST(SaveFile, AnyFailureDuringRecoveryKeepsTheDamagedFileAndAGoodSave) {
  FailEachOperation([](FailingFiles& files) {
    const CapturedLog quiet;
    // Only the main save is spoilt; the good copy that the first Write made beside it remains to
    // recover from.
    files.contents["save"] = kGarbled;
    const bool restored = SaveFile(files, "save", IsTestSave).Load() == kOld;
    // The name does not matter, as a failure may stop recovery before or after the damaged file is
    // moved: some file must still hold its bytes, and another the good save.
    EXPECT_THAT(files.contents, Contains(Pair(testing::_, kGarbled)));
    EXPECT_THAT(files.contents, Contains(Pair(testing::_, kOld)));
    // Only a backup that could not be read either is left for the player to put back.
    if (restored) {
      EXPECT_EQ(NextLaunchFinds(files), kOld);
    }
  });
}

TEST(SaveFile, EachDamagedSaveIsKeptAsideAndTheLastGoodOneComesBack) {
  CapturedLog log;
  MemoryFiles files;
  SaveFile(files, "save", IsTestSave).Write(kNew);
  int copy = 0;
  // Not all of these are broken JSON: "{}" and {"a":1} parse but lack a level, and the last one
  // has its level as a string.
  for (const std::string damage : {"", R"({"Level":)", "[1]", "7", R"({"a":{}})", "\xff\xfe", "{}",
                                   R"({"a":1})", R"({"Level":"2","Gems":"500"})"}) {
    SCOPED_TRACE(damage);
    files.contents["save"] = damage;
    EXPECT_EQ(SaveFile(files, "save", IsTestSave).Load(), kNew);
    EXPECT_EQ(files.contents["save"], kNew);
    // Names are numbered on from 1, so no damaged file overwrites the one kept in the round
    // before.
    EXPECT_EQ(files.contents.at("save.damaged-" + std::to_string(++copy)), damage);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("cannot be read")));
  }
}

TEST(SaveFile, AMissingSaveBesideAGoodCopyComesBackAndOnlyNeitherIsAFirstInstall) {
  CapturedLog log;
  MemoryFiles files;
  SaveFile(files, "save", IsTestSave).Write(kNew);
  files.contents.erase("save");
  EXPECT_EQ(NextLaunchFinds(files), kNew);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("is missing")));

  // With the copy gone as well, nothing says that a save ever existed, so the launch starts empty
  // and logs nothing.
  files.contents.erase("save.backup");
  EXPECT_EQ(NextLaunchFinds(files), "{}");
  EXPECT_THAT(log.Take(), IsEmpty());
}

class SaveOnDisk : public testing::Test {
 protected:
  SaveOnDisk() {
    // The members below are set before this body runs, so folder is ready to use; what an earlier
    // run left in it is cleared.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "elsewhere");
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // One a test, since the tests run side by side.
  const std::filesystem::path folder =
      testing::TempDir() + "save-on-disk-" +
      testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::filesystem::path link = folder / "save.json";
  DiskFiles disk{DiskFiles::Survives::kKill};
};

TEST_F(SaveOnDisk, ALinkedSaveIsWrittenThroughToWhatItNames) {
  // A relative target is resolved from the link's own folder. It does not exist yet, so the first
  // load is empty, the first write creates it and the second replaces it, with the link left in
  // place.
  std::filesystem::create_symlink("elsewhere/real.json", link);
  SaveFile save(disk, link.string(), IsTestSave);
  EXPECT_EQ(save.Load(), "{}");
  EXPECT_TRUE(save.Write(kOld));
  EXPECT_TRUE(save.Write(kNew));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Read(folder / "elsewhere/real.json"), kNew);
  EXPECT_EQ(SaveFile(disk, link.string(), IsTestSave).Load(), kNew);
}

// As when the drive the link points to is not mounted: the copy is played on, and kept whole.
TEST_F(SaveOnDisk, ALinkToNothingBesideAGoodCopyPlaysTheCopyAndKeepsIt) {
  const CapturedLog quiet;
  SaveFile(disk, link.string(), IsTestSave).Write(kOld);
  std::filesystem::remove(link);
  std::filesystem::create_symlink("unmounted/real.json", link);
  SaveFile save(disk, link.string(), IsTestSave);
  EXPECT_EQ(save.Load(), kOld);
  // The folder the link names does not exist, so the write has to fail, and it must neither
  // replace the link nor touch the only good copy.
  EXPECT_FALSE(save.Write(kNew));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Read(folder / "save.json.backup"), kOld);
}

TEST(JsonPreferences, WritesOnceAtTheFramesEndAndOnlyWhenAsked) {
  MemoryFiles files;
  SaveFile save(files, "save", IsTestSave);
  JsonPreferences preferences(save);
  preferences.Set("Level", 5);
  // Nothing has asked for a save yet, so this frame's end writes nothing. Save alone writes
  // nothing either; the file appears at the next EndFrame.
  preferences.EndFrame(1);
  preferences.Set("Version", 1.89F);
  preferences.Set("EnergyCapacity", 3.0F);
  preferences.Set("Sound", "Enabled");
  preferences.Save();
  EXPECT_TRUE(files.contents.empty());
  preferences.EndFrame(1);

  // A float is written in its short form; widened to a double first, 1.89F would come out with a
  // tail of further digits.
  EXPECT_THAT(files.contents["save"], HasSubstr("\"Version\": 1.89\n"));
  const JsonPreferences reloaded(save);
  for (const char* key : {"Level", "Version", "EnergyCapacity", "Sound"}) {
    EXPECT_EQ(*reloaded.Find(key), *preferences.Find(key)) << key;
  }
}

// The text is made later, perhaps on another thread: it holds the values of the frame that saved.
TEST(JsonPreferences, TheTextOfASaveHoldsTheValuesOfTheFrameThatSaved) {
  struct LaterStore final : SaveStore {
    SaveText text;
    std::string Load() override { return "{}"; }
    bool Write(const SaveText& made) override {
      text = made;
      return true;
    }
  } store;
  JsonPreferences preferences(store);
  preferences.Set("Sound", "Enabled");
  preferences.Save();
  preferences.EndFrame(0);
  preferences.Set("Sound", "Disabled");
  // The text is made only here, after Sound was changed to Disabled, so a function that read the
  // live values would give the wrong one.
  EXPECT_THAT(store.text(), HasSubstr("\"Sound\": \"Enabled\""));
}

// The text is joined from each value's own piece, and reads as a JSON library would write it.
TEST(JsonPreferences, TheJoinedTextIsTheObjectAsAJsonLibraryWritesIt) {
  struct LastText final : SaveStore {
    std::string loaded;
    std::string written;
    std::string Load() override { return loaded; }
    bool Write(const SaveText& made) override {
      written = made();
      return true;
    }
  };
  // The third save has its keys out of order, an empty key, an escaped control character and the
  // lowest 32-bit integer; the fourth has invalid UTF-8 and a number too large for a float.
  const std::vector<std::string> saves = {
      "{}",
      R"({"Level": 3})",
      R"({"b": -2147483648, "a": 1.89, "Name": "Ünïcode \u0001 \"quoted\"", "": 0.1, "z": ""})",
      "{\"Bad\": \"\xff\xfe\", \"Level\": 1e40}",
  };
  for (const std::string& text : saves) {
    LastText store;
    store.loaded = text;
    JsonPreferences preferences(store);
    preferences.Set("Gems", 7);
    preferences.Save();
    preferences.EndFrame(0);
    // The library's object sorts its keys, so the joined text must list them in that order too,
    // with one space of indent and invalid bytes replaced.
    nlohmann::json expected = nlohmann::json::parse(store.written);
    EXPECT_EQ(store.written,
              expected.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')
        << text;
    EXPECT_EQ(expected["Gems"], 7) << text;
  }
}

TEST(JsonPreferences, RetriesAFailedWriteAndLogsItOnce) {
  CapturedLog log;
  FailingFiles files;
  SaveFile save(files, "save", IsTestSave);
  JsonPreferences preferences(save);
  // Set after the preferences have loaded, so that only writing fails, from its first operation
  // on.
  files.operationsBeforeFailure = 0;
  files.killed = true;
  preferences.Set("Gems", 5);
  preferences.Save();
  for (int second = 0; second < 3; ++second) preferences.EndFrame(1);
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Could not write")));

  files.operationsBeforeFailure = INT_MAX;
  // Neither Set nor Save is called again: the save asked for earlier must still be pending. The
  // killed flag stays on, but has no effect while the counter is not negative.
  preferences.EndFrame(1);
  EXPECT_THAT(files.contents["save"], HasSubstr("\"Gems\": 5"));
}

}  // namespace
}  // namespace rimguard
