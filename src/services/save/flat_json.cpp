/*
 * Feeds a JSON text through nlohmann's event parser into a handler that copies each member of one
 * object straight into a map, without building a document tree. A callback that returns false
 * stops the parse, and each place that does so first leaves its reason in the result's fault.
 * Members taken before that point stay in the result, so the fault has to be looked at before the
 * values.
 */
#include "services/save/flat_json.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace rimguard {
namespace {

// Event parsing reports faults without exceptions, which the web build does without.
class Reader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  FlatJson result;

  bool boolean(bool value) override { return Take(value); }
  bool number_integer(std::int64_t value) override { return Take(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Non-negative integers come here: 5 stays 5, while 2^63 is held at INT64_MAX, since a plain
    // cast would turn it negative.
    return Take(static_cast<std::int64_t>(std::min<std::uint64_t>(value, INT64_MAX)));
  }
  bool number_float(double value, const std::string& /*text*/) override { return Take(value); }
  bool string(std::string& value) override { return Take(std::move(value)); }
  bool key(std::string& name) override {
    key_ = std::move(name);
    return true;
  }

  bool start_object(std::size_t /*size*/) override {
    if (inObject_) return Refuse();
    inObject_ = true;
    return true;
  }
  bool end_object() override { return true; }
  bool null() override { return Refuse(); }
  bool binary(binary_t& /*value*/) override { return Refuse(); }
  bool start_array(std::size_t /*size*/) override { return Refuse(); }
  bool end_array() override { return Refuse(); }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    // Cuts the bracketed exception tag that nlohmann puts before its messages, leaving the
    // readable part.
    result.fault = message.substr(message.find("] ") + 2);
    return false;
  }

 private:
  bool Take(FlatJson::Value value) {
    if (!inObject_) return Refuse();
    // A key given twice keeps its last value.
    result.values[key_] = std::move(value);
    return true;
  }

  bool Refuse() {
    result.fault = inObject_ ? fmt::format("the value of {} is not a text, a number or a bool",
                                           nlohmann::json(key_).dump())
                             : "it is not a JSON object";
    return false;
  }

  bool inObject_ = false;
  std::string key_;
};

}  // namespace

FlatJson ParseFlatJson(std::string_view text) {
  Reader reader;
  nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
  return std::move(reader.result);
}

}  // namespace rimguard
