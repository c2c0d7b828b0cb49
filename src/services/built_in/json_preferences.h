#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/preferences.h"
#include "services/save/save_store.h"

namespace rimguard {

// Preferences kept as one JSON object. Saving copies no value: the values are shared with the text
// that is yet to be made, and a change replaces a value rather than altering it. Each value keeps
// its own piece of the text, made when it is set or loaded, so making the whole text only joins
// the pieces: a save of many megabytes costs a copy of its bytes, wherever it is made.
class JsonPreferences final : public Preferences {
 public:
  explicit JsonPreferences(SaveStore& store);

  const Value* Find(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void Save() override { saveDue_ = changed_; }

  // Writes the store if the frame asked for it. A failed write is tried again a second later.
  void EndFrame(double realSeconds);

 private:
  struct Entry {
    Entry(std::string_view key, Value value);

    Value value;
    // The entry's line of the text, `"key": value`.
    std::string text;
  };
  using Values = std::map<std::string, std::shared_ptr<const Entry>, std::less<>>;

  static std::string ToJson(const Values& values);

  SaveStore& store_;
  Values values_;
  bool changed_ = false;
  bool saveDue_ = false;
  double secondsToRetry_ = 0;
};

}  // namespace rimguard
