/*
 * Pairs a file with a path inside its JSON and reads values with checks, so each error says where
 * it happened. Member and Element return a new place one step deeper and leave the current one
 * unchanged. The readers check presence and type, then hand problems to Fail, which throws
 * AssetError; code after a failed check relies on that and goes on to use the value.
 */
#include "engine/animation/DataPlace.h"

#include <cmath>

#include "engine/assets/AssetError.h"

namespace engine {

// From the top level, ("states", 2, "Idle") gives "states[2] 'Idle'"; the index counts from 0.
DataPlace DataPlace::Element(std::string_view field, std::size_t index,
                             std::string_view name) const {
  std::string place = Member(field).place_ + "[" + std::to_string(index) + "]";
  if (!name.empty()) place += " '" + std::string(name) + "'";
  return DataPlace(file_, std::move(place));
}

DataPlace DataPlace::Member(std::string_view field) const {
  return DataPlace(file_, place_.empty() ? std::string(field) : place_ + "." + std::string(field));
}

void DataPlace::Fail(std::string_view field, const std::string& message) const {
  std::string text = file_;
  if (!place_.empty()) text += ": " + place_;
  if (!field.empty()) text += ": field '" + std::string(field) + "'";
  throw AssetError(text + ": " + message);
}

// Refusing unlisted keys makes a misspelt optional field an error instead of a silent default.
// Absent keys are not reported here; that is left to Required.
void DataPlace::ExpectObject(const nlohmann::json& data,
                             std::initializer_list<std::string_view> known) const {
  if (!data.is_object()) Fail("", "expected an object, got " + data.dump());
  for (const auto& item : data.items()) {
    bool listed = false;
    for (std::string_view key : known) listed = listed || key == item.key();
    if (!listed) Fail(item.key(), "unknown field");
  }
}

// The reference points into `data`, so it must not outlive it.
const nlohmann::json& DataPlace::Required(const nlohmann::json& data,
                                          std::string_view field) const {
  const auto found = data.find(field);
  if (found == data.end()) Fail(field, "missing");
  return *found;
}

const nlohmann::json& DataPlace::Array(const nlohmann::json& data, std::string_view field) const {
  // Static because a reference to it is returned. Only absence gives the empty array; a null or
  // any other non-array value fails.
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

float DataPlace::AsNumber(const nlohmann::json& value, std::string_view field) const {
  if (!value.is_number()) Fail(field, "expected a number, got " + value.dump());
  return value.get<float>();
}

int DataPlace::AsInteger(const nlohmann::json& value, std::string_view field) const {
  const float number = AsNumber(value, field);
  // Tests the value, not how it is written: 3.0 passes and gives 3, while 2.5 fails.
  if (std::floor(number) != number) Fail(field, "expected a whole number, got " + value.dump());
  return value.get<int>();
}

bool DataPlace::AsFlag(const nlohmann::json& value, std::string_view field) const {
  if (!value.is_boolean()) Fail(field, "expected true or false, got " + value.dump());
  return value.get<bool>();
}

float DataPlace::Number(const nlohmann::json& data, std::string_view field) const {
  return AsNumber(Required(data, field), field);
}

// The fallback covers absence only; a field that is present with the wrong type still fails.
float DataPlace::Number(const nlohmann::json& data, std::string_view field, float fallback) const {
  const auto found = data.find(field);
  return found == data.end() ? fallback : AsNumber(*found, field);
}

float DataPlace::NonNegative(const nlohmann::json& data, std::string_view field,
                             float fallback) const {
  const float number = Number(data, field, fallback);
  // The fallback passes through this test as well. Zero is allowed.
  if (number < 0) Fail(field, "must not be negative, got " + std::to_string(number));
  return number;
}

int DataPlace::Integer(const nlohmann::json& data, std::string_view field, int fallback) const {
  const auto found = data.find(field);
  return found == data.end() ? fallback : AsInteger(*found, field);
}

bool DataPlace::Flag(const nlohmann::json& data, std::string_view field, bool fallback) const {
  const auto found = data.find(field);
  return found == data.end() ? fallback : AsFlag(*found, field);
}

glm::vec3 DataPlace::Vector(const nlohmann::json& data, std::string_view field) const {
  const nlohmann::json& value = Required(data, field);
  // The size is checked first so that the three reads below stay in range. A bad component is
  // reported under the field's name, without its position.
  if (!value.is_array() || value.size() != 3)
    Fail(field, "expected an array of 3 numbers, got " + value.dump());
  glm::vec3 vector;
  for (int i = 0; i < 3; ++i) vector[i] = AsNumber(value[static_cast<std::size_t>(i)], field);
  return vector;
}

}  // namespace engine
