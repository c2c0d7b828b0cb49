#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "captured_log.h"
#include "services/built_in/json_preferences.h"
#include "services/save/save_file.h"

namespace rimguard {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

const std::string kOld = R"({"Level":1})";
const std::string kNew = R"({"Level":2,"Gems":500})";
const std::string kGarbled = R"({"Level":)";

// Fails its Nth operation, and after a kill every later one too. A failed write is torn.
class FailingFiles final : public MemoryFiles {
 public:
  int operationsBeforeFailure = INT_MAX;
  bool killed = false;

  bool hasFailed() const { return operationsBeforeFailure < 0; }

  std::optional<std::string> Read(const std::string& path) override {
    return Works() ? MemoryFiles::Read(path) : std::nullopt;
  }
  bool Write(const std::string& path, std::string_view bytes) override {
    if (Works()) return MemoryFiles::Write(path, bytes);
    if (operationsBeforeFailure == -1) contents[path] = bytes.substr(0, bytes.size() / 2);
    return false;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return Works() && MemoryFiles::Rename(from, to);
  }

 private:
  bool Works() {
    --operationsBeforeFailure;
    return killed ? operationsBeforeFailure >= 0 : operationsBeforeFailure != -1;
  }
};

// Runs `trial(files)` on a disk that holds kOld, once for each operation at which it can fail.
template <class Trial>
void FailEachOperation(Trial trial) {
  const CapturedLog quiet;
  for (const bool killed : {false, true}) {
    for (int n = 0;; ++n) {
      SCOPED_TRACE(testing::Message() << "operation " << n << (killed ? ", killed" : ""));
      FailingFiles files;
      SaveFile(files, "save").Write(kOld);
      files.operationsBeforeFailure = n;
      files.killed = killed;
      trial(files);
      if (!files.hasFailed()) break;
    }
  }
}

std::string NextLaunchFinds(MemoryFiles files) { return SaveFile(files, "save").Load(); }

TEST(SaveFile, AnyFailedOperationLeavesTheOldSaveOrTheNew) {
  FailEachOperation([](FailingFiles& files) {
    SaveFile save(files, "save");
    const bool loaded = save.Load() == kOld;
    EXPECT_TRUE(loaded || files.killed);
    const bool written = save.Write(kNew);
    EXPECT_THAT(NextLaunchFinds(files), AnyOf(kNew, written ? kNew : kOld));
  });
}

TEST(SaveFile, AnyFailureDuringRecoveryKeepsTheDamagedFileAndAGoodSave) {
  FailEachOperation([](FailingFiles& files) {
    files.contents["save"] = kGarbled;
    const bool restored = SaveFile(files, "save").Load() == kOld;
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
  SaveFile(files, "save").Write(kNew);
  int copy = 0;
  for (const std::string damage : {"", R"({"Level":)", "[1]", "7", R"({"a":{}})", "\xff\xfe"}) {
    files.contents["save"] = damage;
    EXPECT_EQ(SaveFile(files, "save").Load(), kNew);
    EXPECT_EQ(files.contents["save"], kNew);
    EXPECT_EQ(files.contents.at("save.damaged-" + std::to_string(++copy)), damage);
    EXPECT_THAT(log.Take(), SizeIs(1));
  }
}

TEST(JsonPreferences, WritesOnceAtTheFramesEndAndOnlyWhenAsked) {
  MemoryFiles files;
  SaveFile save(files, "save");
  JsonPreferences preferences(save);
  preferences.Set("Gems", 5);
  preferences.EndFrame(1);
  preferences.Set("Version", 1.89F);
  preferences.Set("EnergyCapacity", 3.0F);
  preferences.Set("Sound", "Enabled");
  preferences.Save();
  EXPECT_TRUE(files.contents.empty());
  preferences.EndFrame(1);

  EXPECT_THAT(files.contents["save"], HasSubstr("\"Version\": 1.89\n"));
  const JsonPreferences reloaded(save);
  for (const char* key : {"Gems", "Version", "EnergyCapacity", "Sound"}) {
    EXPECT_EQ(*reloaded.Find(key), *preferences.Find(key)) << key;
  }
}

TEST(JsonPreferences, RetriesAFailedWriteAndLogsItOnce) {
  CapturedLog log;
  FailingFiles files;
  SaveFile save(files, "save");
  JsonPreferences preferences(save);
  files.operationsBeforeFailure = 0;
  files.killed = true;
  preferences.Set("Gems", 5);
  preferences.Save();
  for (int second = 0; second < 3; ++second) preferences.EndFrame(1);
  EXPECT_THAT(log.Take(), SizeIs(1));

  files.operationsBeforeFailure = INT_MAX;
  preferences.EndFrame(1);
  EXPECT_THAT(files.contents["save"], HasSubstr("\"Gems\": 5"));
}

}  // namespace
}  // namespace rimguard
