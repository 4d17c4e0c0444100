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
  static MeshData Make(PrimitiveType type);
  // Half the width of the primitive's footprint on the ground, before scaling.
  static float FootprintRadius(PrimitiveType type);
};

}  // namespace engine
