#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

// The solid a collider describes once its transform's world scale is applied, in its own
// object's axes and before its centre offset.
struct ColliderGeometry {
  enum class Kind : std::uint8_t { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  int axis = 1;                    // capsule: the axis it runs along (0 x, 1 y, 2 z)
  glm::vec3 halfExtents{0, 0, 0};  // box
  float radius = 0;                // sphere and capsule
  float halfHeight = 0;            // capsule: from its middle to a cap's centre

  bool operator==(const ColliderGeometry&) const = default;
};

}  // namespace engine
