/*
 * Pins how the remote tuning is read from JSON into RemoteVariables. TuningKeys ties each name in
 * the JSON to a field, and the helpers walk that table to print a field by its name, so tests can
 * compare any key as text. A value that can't be used keeps its default and costs one log line,
 * which is why the tests check the log along with the values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "captured_log.h"
#include "game/common/tuning_keys.h"
#include "services/built_in/json_tuning.h"

namespace rimguard {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Starts from the defaults on each call, so a key that the JSON leaves out keeps its default and
// no call affects the next.
RemoteVariables Tuned(std::string_view json) {
  JsonTuning source;
  EXPECT_TRUE(source.Load("test", json));
  RemoteVariables tuning;
  tuning.SetRemoteVariables(source);
  return tuning;
}

template <class T>
std::string AsText(const T& value) {
  return fmt::format("{}", value);
}

template <class T>
std::string AsText(const std::vector<T>& list) {
  std::string text;
  for (const T& entry : list) text += AsText(entry) + ',';
  // Drops the last comma. For an empty list size() - 1 wraps round to the largest size_t, and
  // substr then returns the empty text.
  return text.substr(0, text.size() - 1);
}

// Gives the empty text for an unknown name, and also for a key whose field is not a member
// pointer.
std::string ValueOf(const RemoteVariables& tuning, std::string_view name) {
  std::string text;
  for (const TuningKey& key : TuningKeys()) {
    if (key.name != name) continue;
    std::visit(
        [&](auto field) {
          if constexpr (std::is_member_pointer_v<decltype(field)>) text = AsText(tuning.*field);
        },
        key.field);
  }
  return text;
}

TEST(Tuning, EveryKeyIsReadAndAcceptsItsOwnDefault) {
  CapturedLog log;
  const RemoteVariables defaults;
  std::set<std::string_view> names;
  for (const TuningKey& key : TuningKeys()) {
    names.insert(key.name);
    const std::string text = ValueOf(defaults, key.name);
    // Prints the default, feeds it back as a JSON string and prints it again. Lists go through the
    // same trip in their comma form.
    EXPECT_EQ(ValueOf(Tuned(fmt::format(R"({{"{}": "{}"}})", key.name, text)), key.name), text);
  }
  // Names are kept in a set, so one listed twice counts once and the total falls short.
  EXPECT_EQ(names.size(), 234);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(Tuning, ReadsTextsNumbersAndBoolsAlike) {
  const RemoteVariables tuning = Tuned(R"({
      "Level Earning": "250", "Boss Health": 4.0, "No Thanks Button Delay": 0.5,
      "Show Tutorial": "TRUE", "Use Single Boss": false, "court_order": 3, "rewarded_order": "",
      "min_max_refill_time": "2.5, 9", "activate_rewarded_mode_hoop": true})");
  // A bare number does for a list of one, and an empty text makes a text list with one empty
  // entry.
  EXPECT_EQ(tuning.levelEarning, 250);
  EXPECT_EQ(tuning.bossHealth, 4);
  EXPECT_EQ(tuning.noThanksButtonDelay, 0.5F);
  EXPECT_TRUE(tuning.showTutorial && !tuning.useSingleBoss);
  EXPECT_THAT(tuning.courtOrder, ElementsAre(3));
  EXPECT_THAT(tuning.rewarderOrder, ElementsAre(""));
  EXPECT_THAT(tuning.minMaxRefillTime, ElementsAre(2.5F, 9));
  // The hoop key switches on the sticker field and leaves the hoop field off, so the key's name
  // does not tell which field it sets.
  EXPECT_TRUE(tuning.activateRewardedModeSticker && !tuning.activateRewardedModeHoop);
}

TEST(Tuning, SettlesValuesThatDependOnOthers) {
  const RemoteVariables tuning = Tuned(R"({
      "Store Rewarded Tapping Mode": 3, "Activate Heart Counter": true,
      "Collectable Order": "Hat,Ball", "incremental_mode_version_1_73": 3,
      "shown_daily_quest_count": 9})");
  EXPECT_EQ(tuning.storeMode, 1);
  EXPECT_FALSE(tuning.activateBallCounter);
  EXPECT_TRUE(tuning.promptBall && tuning.useIncrementalUpgradeMode);
  EXPECT_EQ(tuning.shownDailyQuestCount, 5);
}

TEST(Tuning, AValueThatCannotServeKeepsItsDefaultWithOneLogLine) {
  CapturedLog log;
  // One bad entry spoils a whole list: "3,x" and "1,26" keep no part of what was given. The hoop
  // order is refused both when it is short and when it has six entries of which one is 9. The
  // eleven-digit number does not fit a 32-bit int.
  const std::pair<const char*, const char*> cases[] = {
      {"market_hoop_order", "0,1,2"},   {"market_hoop_order", "0,1,2,3,4,9"},
      {"Needed Block Count", "3,x"},    {"Max Foul Count", ""},
      {"court_order", "1,26"},          {"showable_daily_quests", "25"},
      {"enemy_count_min_max", "5"},     {"store_discount_percent", "101"},
      {"store_discount_percent", "-1"}, {"Level Earning", "1.5"},
      {"Level Earning", "99999999999"}, {"max_player_height", "nan"},
      {"Use Single Boss", "yes"},       {"new_year_dunk_challange_remaining_time", "soon"}};
  for (const auto& [name, text] : cases) {
    const RemoteVariables tuning = Tuned(fmt::format(R"({{"{}": "{}"}})", name, text));
    EXPECT_EQ(ValueOf(tuning, name), ValueOf(RemoteVariables(), name)) << text;
    // Exactly one line, and it must name the key, so that the entry can be found in the tuning.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(name))) << text;
  }
}

TEST(Tuning, ABadFileGetsOneLineThatNamesItAndTheFault) {
  CapturedLog log;
  JsonTuning source;
  // A syntax error is reported by its line, a nested value by the key that holds it.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"a\": }", "line 2"}, {"[]", "not a JSON object"}, {R"({"order": [1]})", "\"order\""}};
  for (const auto& [text, fault] : cases) {
    EXPECT_FALSE(source.Load("live.json", text));
    EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr("live.json"), HasSubstr(fault))));
  }
  EXPECT_FALSE(source.LoadFile("nowhere.json"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("nowhere.json is missing")));
}

}  // namespace
}  // namespace rimguard
