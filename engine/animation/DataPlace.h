#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// Where a reader is in an animation data file ("states[2] 'Run'.clip.curves[0]") and typed
// access to the fields of the JSON object found there. Bad data is an AssetError naming the
// file, the place and the field.
class DataPlace {
 public:
  DataPlace(std::string file, std::string place = "")
      : file_(std::move(file)), place_(std::move(place)) {}

  const std::string& file() const { return file_; }
  // The element `index` of the array `field`, with an optional name for the reader.
  DataPlace Element(std::string_view field, std::size_t index, std::string_view name = "") const;
  DataPlace Member(std::string_view field) const;

  [[noreturn]] void Fail(std::string_view field, const std::string& message) const;

  // Fails unless `data` is an object whose keys are all in `known`.
  void ExpectObject(const nlohmann::json& data,
                    std::initializer_list<std::string_view> known) const;
  const nlohmann::json& Required(const nlohmann::json& data, std::string_view field) const;
  // An array member; a missing one reads as empty.
  const nlohmann::json& Array(const nlohmann::json& data, std::string_view field) const;

  std::string Text(const nlohmann::json& data, std::string_view field) const;
  float Number(const nlohmann::json& data, std::string_view field) const;
  float Number(const nlohmann::json& data, std::string_view field, float fallback) const;
  float NonNegative(const nlohmann::json& data, std::string_view field, float fallback) const;
  int Integer(const nlohmann::json& data, std::string_view field, int fallback) const;
  bool Flag(const nlohmann::json& data, std::string_view field, bool fallback) const;
  glm::vec3 Vector(const nlohmann::json& data, std::string_view field) const;
  // The enumerator whose name (`names`, in enumerator order) the string field holds.
  template <class E, std::size_t N>
  E Choice(const nlohmann::json& data, std::string_view field,
           const std::array<std::string_view, N>& names) const;

  // Reads `value`, already known to be present, as field `field`.
  float AsNumber(const nlohmann::json& value, std::string_view field) const;
  int AsInteger(const nlohmann::json& value, std::string_view field) const;
  bool AsFlag(const nlohmann::json& value, std::string_view field) const;

 private:
  std::string file_;
  std::string place_;
};

template <class E, std::size_t N>
E DataPlace::Choice(const nlohmann::json& data, std::string_view field,
                    const std::array<std::string_view, N>& names) const {
  const std::string text = Text(data, field);
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<E>(i);
  std::string known;
  for (std::string_view name : names) known += (known.empty() ? "" : ", ") + std::string(name);
  Fail(field, "unknown value \"" + text + "\" (expected one of " + known + ")");
}

}  // namespace engine
