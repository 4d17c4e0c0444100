#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include "engine/host/Gl.h"

#include "engine/host/GlObject.h"
#include "engine/host/GlProgram.h"
#include "engine/host/PrimitiveMeshes.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class RenderWorld;
struct RenderView;
struct SceneLight;

// Draws every drawn MeshRenderer with its primitive's mesh, lit by one directional light and
// the sky, instanced per primitive and level of detail: opaque ones first, near to far,
// see-through ones after the shadows, far to near. The light is worked out at the corners:
// the surfaces are matt, so the picture barely changes, and software GL pays per pixel. Meshes
// wholly outside the view are left out, and round ones that cover few pixels are drawn with fewer
// triangles, where the difference is under half a pixel.
class MeshPass {
 public:
  MeshPass();

  // The meshes to draw in `view` on a viewport `viewportHeight` pixels high.
  void Collect(RenderWorld& world, const RenderView& view, int viewportHeight);
  void DrawOpaque(const RenderView& view, const SceneLight& light);
  void DrawTransparent(const RenderView& view, const SceneLight& light);
  std::size_t instanceCount() const;

 private:
  static constexpr std::size_t kTypes = 6;
  static constexpr std::size_t kDetails = PrimitiveMeshes::kDetails;
  struct Instance {
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 color;
    glm::vec3 emission;
    float depth;  // of the centre, for the drawing order only
  };
  struct Geometry {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer instances;
    GLsizei indexCount = 0;
  };
  struct Batch {
    std::vector<Instance> opaque;
    std::vector<Instance> transparent;
  };

  void Upload(PrimitiveType type, int detail);
  void Draw(const RenderView& view, const SceneLight& light, bool transparent);
  void DescribeInstances() const;

  GlProgram program_;
  GLint viewProjection_, lightDirection_, lightColor_, sky_, ground_;
  std::array<Geometry, kTypes * kDetails> geometry_;
  std::array<Batch, kTypes * kDetails> batches_;
};

}  // namespace engine
