/*
 * Decides whether parsed JSON is a save of this game. The known keys and their types come from
 * running the first-install code against a store in memory, so a key added there is known here
 * without a second list. IsSaveOfThisGame() asks for a usable version first, then for one other
 * known key that holds its own type.
 */
#include "game/common/save_check.h"

#include <cmath>
#include <map>
#include <string>

#include "game/common/migration.h"
#include "game/common/saved_keys.h"
#include "services/built_in/calendars.h"

namespace rimguard {
namespace {

using Types = std::map<std::string, std::size_t, std::less<>>;

// Remembers the type of what is written under each key, and nothing else.
class TypeRecorder final : public Preferences {
 public:
  Types types;

  // The values are kept beside the types because SavedState reads through Find(), for example in
  // Increment().
  const Value* Find(std::string_view key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
  }
  void Set(std::string_view key, Value value) override {
    types[std::string(key)] = value.index();
    values_[std::string(key)] = std::move(value);
  }
  void Delete(std::string_view key) override {
    types.erase(std::string(key));
    values_.erase(std::string(key));
  }
  void Save() override {}

 private:
  std::map<std::string, Value, std::less<>> values_;
};

// Every key of the current schema, as a first install writes it.
const Types& SchemaTypes() {
  // Built on the first call and shared by later ones, so the first install is simulated once per
  // run.
  static const Types types = [] {
    TypeRecorder recorder;
    const SimulatedCalendar calendar{DateTime{}};
    SavedState saved(recorder, calendar);
    InitializeSavedState(saved, RemoteVariables());
    return recorder.types;
  }();
  return types;
}

// How the save's text keeps each type of Preferences::Value: a float may have been written whole.
bool Keeps(std::size_t type, const FlatJson::Value& value) {
  // The numbers are positions in Preferences::Value: 0 is int, 1 is float and the rest is text.
  // Reordering that variant would change their meaning here.
  if (type == 0) return std::holds_alternative<std::int64_t>(value);
  if (type == 1) {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
  }
  return std::holds_alternative<std::string>(value);
}

bool HasUsableVersion(const FlatJson& json) {
  const auto found = json.values.find(key::kVersion);
  if (found == json.values.end() || !Keeps(1, found->second)) return false;
  const double version = std::holds_alternative<double>(found->second)
                             ? std::get<double>(found->second)
                             : static_cast<double>(std::get<std::int64_t>(found->second));
  // Narrowed to float because a decimal can differ between the two types: 1.1 as a double is less
  // than 1.1F.
  return std::isfinite(version) && static_cast<float>(version) >= kFirstInstallVersion;
}

}  // namespace

bool IsSaveOfThisGame(const FlatJson& json) {
  if (!HasUsableVersion(json)) return false;
  for (const auto& [name, value] : json.values) {
    const auto type = SchemaTypes().find(name);
    // Unknown names and wrong types are passed over, not held against the save. The version cannot
    // count twice.
    if (name != key::kVersion && type != SchemaTypes().end() && Keeps(type->second, value)) {
      return true;
    }
  }
  return false;
}

}  // namespace rimguard
