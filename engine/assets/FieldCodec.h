/*
 * Converts designer JSON into typed fields and copies those fields into clones, with the codec
 * picked at compile time from the field's type. Read checks the JSON and reports bad data through
 * LoadContext::Fail, which throws, so the code after a check can rely on it. Copy takes a
 * CloneMap, which lists pass down to their elements and references use to find their target. A
 * reference by object path is bound only when the context resolves its references, so the field
 * must stay at its address until then.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/DesignerValue.h"
#include "engine/assets/HexColour.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/CloneMap.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Rotation.h"

namespace engine {

// How one kind of designer value is read from data and copied into a clone.
template <class V, class Enable = void>
struct FieldCodec {
  // There is no Read here: a type without a codec of its own can be copied, but reading one does
  // not compile.
  static void Copy(V& to, const V& from, const CloneMap&) { to = from; }
};

// Kept apart from the arithmetic codec, so 0 and 1 are refused as flags.
template <>
struct FieldCodec<bool> {
  static void Read(bool& value, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + AssetError::Shown(j));
    value = j.get<bool>();
  }
  static void Copy(bool& to, const bool& from, const CloneMap&) { to = from; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
  static void Read(V& value, const nlohmann::json& j, LoadContext& ctx) {
    // The value is written only when the number passes: for an int, 3.0 gives 3, while 2.5 and
    // 2147483648 are refused.
    const std::string problem = DesignerValue::ReadNumber(j, value);
    if (!problem.empty()) ctx.Fail(problem);
  }
  static void Copy(V& to, const V& from, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(std::string& value, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + AssetError::Shown(j));
    value = j.get<std::string>();
  }
  static void Copy(std::string& to, const std::string& from, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<nlohmann::json> {
  static void Read(nlohmann::json& value, const nlohmann::json& j, LoadContext&) { value = j; }
  static void Copy(nlohmann::json& to, const nlohmann::json& from, const CloneMap&) { to = from; }
};

// Vectors are arrays of numbers; four-component colours may also be "#RRGGBB" or "#RRGGBBAA".
template <int N>
struct VectorCodec {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(V& value, const nlohmann::json& j, LoadContext& ctx) {
    if (N == 4 && j.is_string()) return ReadHex(value, j.get<std::string>(), ctx);
    if (!j.is_array() || static_cast<int>(j.size()) != N)
      ctx.Fail("expected an array of " + std::to_string(N) + " numbers, got " +
               AssetError::Shown(j));
    for (int i = 0; i < N; ++i)
      FieldCodec<float>::Read(value[i], j[static_cast<std::size_t>(i)], ctx);
  }
  static void ReadHex(V& value, const std::string& text, LoadContext& ctx) {
    const std::optional<glm::vec4> colour = ParseHexColour(text);
    if (!colour) ctx.Fail("expected a colour like \"#RRGGBB\", got \"" + text + "\"");
    // "#FF8000" gives 1, 128/255 (about 0.502), 0 and an alpha of 1, which the parser fills in
    // when the last two digits are absent.
    for (int i = 0; i < N; ++i) value[i] = (*colour)[i];
  }
  static void Copy(V& to, const V& from, const CloneMap&) { to = from; }
};
template <>
struct FieldCodec<glm::vec2> : VectorCodec<2> {};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3> {};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4> {};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
  static void Read(glm::quat& value, const nlohmann::json& j, LoadContext& ctx) {
    glm::vec3 euler{};
    VectorCodec<3>::Read(euler, j, ctx);
    value = Rotation::FromEuler(euler);
  }
  static void Copy(glm::quat& to, const glm::quat& from, const CloneMap&) { to = from; }
};

// Takes a name or an index. Either way a position in names is cast to the enumerator, so the
// enumerators must count up from 0 without gaps, in the order of names.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(E& value, const nlohmann::json& j, LoadContext& ctx) {
    const auto& names = EnumNames<E>::names;
    if (j.is_number_integer()) {
      int index = -1;
      const bool taken = DesignerValue::ReadNumber(j, index).empty();
      // With three names, 0 to 2 pass and -1 and 3 fail, as does an integer too large for int. A
      // fraction such as 1.0 never gets here and ends as an unknown value.
      if (!taken || index < 0 || index >= static_cast<int>(names.size()))
        ctx.Fail("value " + AssetError::Shown(j) + " is out of range");
      value = static_cast<E>(index);
      return;
    }
    if (j.is_string()) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == j.get<std::string>()) {
          value = static_cast<E>(i);
          return;
        }
      }
    }
    std::string known;
    for (auto name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    ctx.Fail("unknown value " + AssetError::Shown(j) + " (expected one of " + known + ")");
  }
  static void Copy(E& to, const E& from, const CloneMap&) { to = from; }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(std::vector<V>& value, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array, got " + AssetError::Shown(j));
    // Checked before the resize, so an overlong list is refused without allocating its elements:
    // 10000 pass, 10001 do not.
    if (const std::string problem = DesignerValue::ListProblem(j); !problem.empty())
      ctx.Fail(problem);
    value.clear();
    // Sized once, before any element is read. A reference element leaves a binder holding the
    // address of its slot, and growing the vector inside the loop could move that slot.
    value.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<V>::Read(value[i], j[i], ctx);
  }
  // Goes element by element so that references in the list pass through the map; assigning the
  // whole vector would keep the source's pointers.
  static void Copy(std::vector<V>& to, const std::vector<V>& from, const CloneMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(to[i], from[i], map);
  }
};

// A reference is a path to an object of the same file ("Game/Player"), {"asset": "Maps/Map0",
// "kind": "Map"} for a template of that kind, or null. A component reference takes the first
// component of its type on that object.
template <class T>
struct FieldCodec<Ref<T>> {
  // Returns the problem instead of throwing, because a deferred call runs when the context may
  // stand at another field; the caller adds the right place. The object must not be null.
  static std::string Bind(Ref<T>& value, GameObject* object) {
    if constexpr (std::is_same_v<T, GameObject>) {
      value = object;
      return {};
    } else {
      T* component = object->GetComponent<T>();
      if (!component) return "object '" + object->Path() + "' has no component of that type";
      value = component;
      return {};
    }
  }
  static void Read(Ref<T>& value, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      value = nullptr;
    } else if (j.is_string()) {
      ctx.DeferReference(j.get<std::string>(),
                         [&value](GameObject* object) { return Bind(value, object); });
    } else if (IsAsset(j)) {
      // Unlike a path, a template is fetched at once, which may build its file with a LoadContext
      // of its own.
      const std::string error = Bind(
          value, ctx.RequireTemplate(j["asset"].get<std::string>(), j["kind"].get<std::string>()));
      if (!error.empty()) ctx.Fail(error);
    } else {
      ctx.Fail("expected an object path, {\"asset\": path, \"kind\": kind} or null, got " +
               AssetError::Shown(j));
    }
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) {
    to = map.Map(from.get());
  }
  // {"asset": path, "kind": kind}, nothing else.
  static bool IsAsset(const nlohmann::json& j) {
    // The size test refuses extra keys: a third one beside "asset" and "kind" makes the value no
    // asset reference.
    return j.is_object() && j.size() == 2 && j.contains("asset") && j["asset"].is_string() &&
           j.contains("kind") && j["kind"].is_string();
  }
};

}  // namespace engine
