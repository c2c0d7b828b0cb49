/*
 * Keeps the preferences as a sorted map of unchanging entries and writes them to the store as one
 * JSON object. Set() and Delete() alter the map and raise changed_, Save() copies that flag to
 * saveDue_, and EndFrame() does the writing. The store gets a function that joins the entries'
 * text from a snapshot of the map, so later changes do not reach it.
 */
#include "services/built_in/json_preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "services/save/flat_json.h"

namespace rimguard {
namespace {

constexpr double kRetrySeconds = 1;

struct FromJson {
  using Value = Preferences::Value;

  // Value has no bool, so a loaded true becomes 1 and is written back as 1.
  Value operator()(bool flag) const { return flag ? 1 : 0; }
  Value operator()(std::int64_t whole) const {
    // Clamped rather than wrapped: 3000000000 loads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(whole, INT_MIN, INT_MAX));
  }
  Value operator()(double real) const {
    return static_cast<float>(std::clamp<double>(real, -FLT_MAX, FLT_MAX));
  }
  Value operator()(const std::string& text) const { return text; }
};

struct ToJsonValue {
  nlohmann::json operator()(int whole) const { return whole; }
  // By way of its shortest text, so that 1.89 is not written 1.8899999856948853.
  nlohmann::json operator()(float real) const {
    // JSON has no infinity or NaN, so these are written as 0.
    return std::isfinite(real) ? std::strtod(fmt::format("{}", real).c_str(), nullptr) : 0.0;
  }
  nlohmann::json operator()(const std::string& text) const { return text; }
};

std::string Dumped(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// The text is made from the member, because the parameter has been moved from by then. This needs
// value declared before text.
JsonPreferences::Entry::Entry(std::string_view key, Value value)
    : value(std::move(value)),
      text(Dumped(std::string(key)) + ": " + Dumped(std::visit(ToJsonValue(), this->value))) {}

JsonPreferences::JsonPreferences(SaveStore& store) : store_(store) {
  const FlatJson json = ParseFlatJson(store_.Load());
  for (const auto& [key, value] : json.values) {
    values_[key] = std::make_shared<const Entry>(key, std::visit(FromJson(), value));
  }
}

const Preferences::Value* JsonPreferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second->value;
}

void JsonPreferences::Set(std::string_view key, Value value) {
  const Value* old = Find(key);
  // An equal value causes no write. The type counts too: an int 1 replaced by a float 1 is a
  // change.
  if (old && *old == value) return;
  values_[std::string(key)] = std::make_shared<const Entry>(key, std::move(value));
  changed_ = true;
}

void JsonPreferences::Delete(std::string_view key) {
  changed_ |= values_.erase(std::string(key)) > 0;
}

void JsonPreferences::EndFrame(double realSeconds) {
  secondsToRetry_ -= realSeconds;
  if (!saveDue_ || secondsToRetry_ > 0) return;
  const auto values = std::make_shared<const Values>(values_);
  if (store_.Write([values] { return ToJson(*values); })) {
    changed_ = saveDue_ = false;
  } else {
    // Both flags stay set, so the write is tried again without another Save().
    secondsToRetry_ = kRetrySeconds;
  }
}

// The layout of an object dumped with an indent of one: a key and its value a line, in key order.
std::string JsonPreferences::ToJson(const Values& values) {
  if (values.empty()) return "{}\n";
  // Enough for the whole text: one entry of 8 characters reserves 4 + 11 = 15 bytes and fills 14.
  std::size_t size = 4;
  for (const auto& [key, entry] : values) size += entry->text.size() + 3;
  std::string json;
  json.reserve(size);
  json += "{\n";
  for (const auto& [key, entry] : values) {
    if (json.size() > 2) json += ",\n";
    json += ' ';
    json += entry->text;
  }
  json += "\n}\n";
  return json;
}

}  // namespace rimguard
