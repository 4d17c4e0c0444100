#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/FieldCodec.h"

namespace engine {

// How a surface looks: a colour, an offset into the palette texture (colour variants of one
// model differ only by offset) and an emitted colour added after lighting.
struct Material {
  glm::vec4 color{1, 1, 1, 1};
  glm::vec2 textureOffset{0, 0};
  glm::vec4 emission{0, 0, 0, 0};

  bool operator==(const Material&) const = default;
};

// Data: {"color": "#FF8800", "textureOffset": [0.25, 0], "emission": "#000000"}, each optional.
template <>
struct FieldCodec<Material> {
  static void Read(Material& value, const nlohmann::json& j, LoadContext& ctx);
  static void Copy(Material& to, const Material& from, const CloneMap&) { to = from; }
};

}  // namespace engine
