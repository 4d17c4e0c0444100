#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// Where a reader is in a data file ("states[2] 'Run'.clip.curves[0]", "sprites 'Coin'") and
// typed access to the fields of the JSON object found there. Bad data is an AssetError
// naming the file, the place and the field. Readers with a fallback take a missing field as
// the fallback; the others fail on it.
class DataPlace {
 public:
  DataPlace(std::string file, std::string place = "")
      : file_(std::move(file)), place_(std::move(place)) {}

  const std::string& file() const { return file_; }
  const std::string& place() const { return place_; }
  // The element `index` of the array `field`, with an optional name for the reader.
  DataPlace Element(std::string_view field, std::size_t index, std::string_view name = "") const;
  // The entry `name` of the object `field`, whose keys are names.
  DataPlace Entry(std::string_view field, std::string_view name) const;
  DataPlace Member(std::string_view field) const;

  [[noreturn]] void Fail(std::string_view field, const std::string& message) const;

  // Fails unless `data` is an object whose keys are all in `known`.
  void ExpectObject(const nlohmann::json& data,
                    std::initializer_list<std::string_view> known) const;
  const nlohmann::json& Required(const nlohmann::json& data, std::string_view field) const;
  // An array member; a missing one reads as empty.
  const nlohmann::json& Array(const nlohmann::json& data, std::string_view field) const;

  std::string Text(const nlohmann::json& data, std::string_view field) const;
  std::string Text(const nlohmann::json& data, std::string_view field,
                   const std::string& fallback) const;
  float Number(const nlohmann::json& data, std::string_view field) const;
  float Number(const nlohmann::json& data, std::string_view field, float fallback) const;
  // A number from `min` to `max`, both included.
  float Number(const nlohmann::json& data, std::string_view field, float fallback, float min,
               float max) const;
  float NonNegative(const nlohmann::json& data, std::string_view field, float fallback) const;
  int Integer(const nlohmann::json& data, std::string_view field, int fallback) const;
  int Integer(const nlohmann::json& data, std::string_view field, int fallback, int min,
              int max) const;
  bool Flag(const nlohmann::json& data, std::string_view field, bool fallback) const;
  template <int N = 3>
  glm::vec<N, float, glm::defaultp> Vector(const nlohmann::json& data,
                                           std::string_view field) const {
    return AsVector<N>(Required(data, field), field);
  }
  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
  glm::vec4 Colour(const nlohmann::json& data, std::string_view field,
                   const glm::vec4& fallback) const;
  // The enumerator whose name (`names`, in enumerator order) the string field holds.
  template <class E, class Names>
  E Choice(const nlohmann::json& data, std::string_view field, const Names& names) const {
    return AsChoice<E>(Required(data, field), field, names);
  }
  template <class E, class Names>
  E Choice(const nlohmann::json& data, std::string_view field, const Names& names,
           E fallback) const {
    const auto found = data.find(field);
    return found == data.end() ? fallback : AsChoice<E>(*found, field, names);
  }

  // Reads `value`, already known to be present, as field `field`.
  float AsNumber(const nlohmann::json& value, std::string_view field) const;
  int AsInteger(const nlohmann::json& value, std::string_view field) const;
  bool AsFlag(const nlohmann::json& value, std::string_view field) const;
  template <int N>
  glm::vec<N, float, glm::defaultp> AsVector(const nlohmann::json& value,
                                             std::string_view field) const;
  template <class E, class Names>
  E AsChoice(const nlohmann::json& value, std::string_view field, const Names& names) const;

 private:
  void ExpectWithin(const nlohmann::json& value, std::string_view field, float number, float min,
                    float max) const;

  std::string file_;
  std::string place_;
};

template <int N>
glm::vec<N, float, glm::defaultp> DataPlace::AsVector(const nlohmann::json& value,
                                                      std::string_view field) const {
  if (!value.is_array() || value.size() != static_cast<std::size_t>(N))
    Fail(field, "expected an array of " + std::to_string(N) + " numbers, got " + value.dump());
  glm::vec<N, float, glm::defaultp> vector;
  for (int i = 0; i < N; ++i) vector[i] = AsNumber(value[static_cast<std::size_t>(i)], field);
  return vector;
}

template <class E, class Names>
E DataPlace::AsChoice(const nlohmann::json& value, std::string_view field,
                      const Names& names) const {
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (std::string_view(names[i]) == text) return static_cast<E>(i);
  }
  std::string known;
  for (std::string_view name : names) known += (known.empty() ? "" : ", ") + std::string(name);
  Fail(field, "unknown value " + value.dump() + " (expected one of " + known + ")");
}

}  // namespace engine
