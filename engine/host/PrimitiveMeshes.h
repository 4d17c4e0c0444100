#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"

namespace engine {

// Triangles of one primitive, wound so that the cross product of (b - a, c - a) points out.
struct MeshData {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The unit primitives MeshRenderer names, at their documented sizes.
class PrimitiveMeshes {
 public:
  // Levels of detail: 0 the finest; round primitives have fewer triangles at each next one,
  // for when they cover few pixels. Boxes and planes are the same at every level.
  static constexpr int kDetails = 3;
  static MeshData Make(PrimitiveType type, int detail = 0);
  // Half the width of the primitive's footprint on the ground, before scaling.
  static float FootprintRadius(PrimitiveType type);
};

}  // namespace engine
