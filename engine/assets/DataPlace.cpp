/*
 * Reads typed fields out of JSON objects and reports bad ones with their position in the file. A
 * reader that takes a field name looks the key up, then the matching As function checks the JSON
 * type and converts. Failures end in Fail, which puts the file and place in front of the message.
 * Element, Entry and Member leave their object unchanged and return a new DataPlace one step
 * deeper, so nested readers can each hold their own position.
 */
#include "engine/assets/DataPlace.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/assets/AssetError.h"
#include "engine/assets/HexColour.h"

namespace engine {
namespace {

// 0.001 rather than 0.001000.
std::string Format(float number) {
  // std::to_string writes six decimals, so 100 arrives as "100.000000". Trimming stops at the
  // point, which then goes too, leaving "100" with its own zeros.
  std::string text = std::to_string(number);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

DataPlace DataPlace::Element(std::string_view field, std::size_t index,
                             std::string_view name) const {
  std::string place = Member(field).place_ + "[" + std::to_string(index) + "]";
  if (!name.empty()) place += " '" + std::string(name) + "'";
  return DataPlace(file_, std::move(place));
}

DataPlace DataPlace::Entry(std::string_view field, std::string_view name) const {
  return DataPlace(file_, Member(field).place_ + " '" + std::string(name) + "'");
}

DataPlace DataPlace::Member(std::string_view field) const {
  // At the top of a file there is no place yet, so the field stands without a leading dot; below
  // "clip", "curves" becomes "clip.curves".
  return DataPlace(file_, place_.empty() ? std::string(field) : place_ + "." + std::string(field));
}

// Empty parts are left out. A full message reads "a.json: states[2]: field 'speed': missing".
void DataPlace::Fail(std::string_view field, const std::string& message) const {
  std::string text = file_;
  if (!place_.empty()) text += ": " + place_;
  if (!field.empty()) text += ": field '" + std::string(field) + "'";
  throw AssetError(text + ": " + message);
}

void DataPlace::ExpectObject(const nlohmann::json& data,
                             std::initializer_list<std::string_view> known) const {
  if (!data.is_object()) Fail("", "expected an object, got " + data.dump());
  // Catches misspelt keys, which a reader with a fallback would take for a missing field. Known
  // keys that are absent are not reported here.
  for (const auto& item : data.items()) {
    bool listed = false;
    for (std::string_view key : known) listed = listed || key == item.key();
    if (!listed) Fail(item.key(), "unknown key");
  }
}

// The result refers into `data`, which must outlive it. A field holding null counts as present, so
// it is the type check of the caller that refuses it.
const nlohmann::json& DataPlace::Required(const nlohmann::json& data,
                                          std::string_view field) const {
  const auto found = data.find(field);
  if (found == data.end()) Fail(field, "missing");
  return *found;
}

const nlohmann::json& DataPlace::Array(const nlohmann::json& data, std::string_view field) const {
  // Static, so the reference returned for a missing field stays valid after the call.
  static const nlohmann::json empty = nlohmann::json::array();
  const auto found = data.find(field);
  if (found == data.end()) return empty;
  if (!found->is_array()) Fail(field, "expected an array, got " + found->dump());
  return *found;
}

std::string DataPlace::Text(const nlohmann::json& data, std::string_view field) const {
  const nlohmann::json& value = Required(data, field);
  if (!value.is_string()) Fail(field, "expected a string, got " + value.dump());
  return value.get<std::string>();
}

std::string DataPlace::Text(const nlohmann::json& data, std::string_view field,
                            const std::string& fallback) const {
  // Only a missing field gives the fallback; one of the wrong type still fails.
  return data.contains(field) ? Text(data, field) : fallback;
}

float DataPlace::AsNumber(const nlohmann::json& value, std::string_view field) const {
  if (!value.is_number()) Fail(field, "expected a number, got " + value.dump());
  return value.get<float>();
}

int DataPlace::AsInteger(const nlohmann::json& value, std::string_view field) const {
  // Called for its type check alone. The value is read again as a double because a float would
  // turn 16777217 into 16777216.
  AsNumber(value, field);
  const double number = value.get<double>();
  // Judges the value, not its spelling: 2.0 passes as 2, while 2.5 fails.
  if (std::floor(number) != number) Fail(field, "expected a whole number, got " + value.dump());
  // Must come before the cast, since converting a double that int cannot hold is undefined. The
  // bound is symmetric, so the lowest number accepted is -2147483647.
  if (std::abs(number) > std::numeric_limits<int>::max())
    Fail(field, value.dump() + " is too large");
  return static_cast<int>(number);
}

bool DataPlace::AsFlag(const nlohmann::json& value, std::string_view field) const {
  if (!value.is_boolean()) Fail(field, "expected true or false, got " + value.dump());
  return value.get<bool>();
}

float DataPlace::Number(const nlohmann::json& data, std::string_view field) const {
  return AsNumber(Required(data, field), field);
}

float DataPlace::Number(const nlohmann::json& data, std::string_view field, float fallback) const {
  const auto found = data.find(field);
  return found == data.end() ? fallback : AsNumber(*found, field);
}

float DataPlace::Number(const nlohmann::json& data, std::string_view field, float fallback,
                        float min, float max) const {
  const auto found = data.find(field);
  // The fallback is returned as given, without the range check.
  if (found == data.end()) return fallback;
  const float number = AsNumber(*found, field);
  ExpectWithin(*found, field, number, min, max);
  return number;
}

void DataPlace::ExpectWithin(const nlohmann::json& value, std::string_view field, float number,
                             float min, float max) const {
  // Written as a negated "inside" test so that NaN fails too. The message quotes the JSON value as
  // the file gave it, not the rounded float.
  if (!(number >= min && number <= max))
    Fail(field, value.dump() + " is outside " + Format(min) + " .. " + Format(max));
}

float DataPlace::NonNegative(const nlohmann::json& data, std::string_view field,
                             float fallback) const {
  const float number = Number(data, field, fallback);
  // Tests the result of Number, so unlike the ranged readers this one checks the fallback as well.
  if (number < 0) Fail(field, "must not be negative, got " + std::to_string(number));
  return number;
}

int DataPlace::Integer(const nlohmann::json& data, std::string_view field, int fallback) const {
  const auto found = data.find(field);
  return found == data.end() ? fallback : AsInteger(*found, field);
}

int DataPlace::Integer(const nlohmann::json& data, std::string_view field, int fallback, int min,
                       int max) const {
  const auto found = data.find(field);
  if (found == data.end()) return fallback;
  const int number = AsInteger(*found, field);
  // The comparison is done in floats, which hold each whole number exactly up to 16777216; keep
  // the bounds within that.
  ExpectWithin(*found, field, static_cast<float>(number), static_cast<float>(min),
               static_cast<float>(max));
  return number;
}

bool DataPlace::Flag(const nlohmann::json& data, std::string_view field, bool fallback) const {
  const auto found = data.find(field);
  return found == data.end() ? fallback : AsFlag(*found, field);
}

glm::vec4 DataPlace::Colour(const nlohmann::json& data, std::string_view field,
                            const glm::vec4& fallback) const {
  const auto found = data.find(field);
  if (found == data.end()) return fallback;
  // Anything but a string goes to AsVector, so a wrong type is reported as a missing array of four
  // numbers.
  if (!found->is_string()) return AsVector<4>(*found, field);
  const std::optional<glm::vec4> colour = ParseHexColour(found->get<std::string>());
  if (!colour) Fail(field, "expected a colour like \"#RRGGBB\", got " + found->dump());
  return *colour;
}

}  // namespace engine
