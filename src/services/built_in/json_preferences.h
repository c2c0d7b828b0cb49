#pragma once

#include <functional>
#include <map>
#include <string>

#include "services/preferences.h"
#include "services/save/save_store.h"

namespace rimguard {

// Preferences kept as one JSON object.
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
  std::string ToJson() const;

  SaveStore& store_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
  bool saveDue_ = false;
  double secondsToRetry_ = 0;
};

}  // namespace rimguard
