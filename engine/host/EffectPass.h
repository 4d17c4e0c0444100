#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include "engine/host/Gl.h"

#include "engine/host/GlObject.h"
#include "engine/host/GlProgram.h"

namespace engine {

class RenderWorld;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;
struct RenderView;

// The see-through, unlit things of a frame in one vertex stream: soft blob shadows on the
// ground under castShadow renderers, camera-facing particle quads, and trails and lines as
// camera-facing ribbons. The stream has a fixed capacity; what does not fit is left out.
class EffectPass {
 public:
  static constexpr std::size_t kMaxVertices = 96 * 1024;

  EffectPass();

  // Height of the ground blob shadows lie on.
  void SetShadowGround(float y) { shadowGround_ = y; }
  void Build(const RenderWorld& world, const RenderView& view, double now);
  void DrawShadows(const RenderView& view);
  void DrawEffects(const RenderView& view);
  std::size_t vertexCount() const { return vertices_.size(); }

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 shape;  // u, v of the round falloff, and where the falloff starts (0..1)
    glm::vec4 color;
  };
  struct RibbonPoint {
    glm::vec3 position;
    float width;
    glm::vec4 color;
  };

  void AddShadows(const RenderWorld& world);
  void AddParticles(const ParticleSystem& system, const RenderView& view);
  void AddTrail(const TrailRenderer& trail, const RenderView& view, double now);
  void AddLine(const LineRenderer& line, const RenderView& view);
  void AddRibbon(const RenderView& view);
  void AddQuad(const glm::vec3 (&corners)[4], const glm::vec4 (&colors)[4], float hardness,
               bool ribbon);
  void Draw(const RenderView& view, std::size_t first, std::size_t count);

  GlProgram program_;
  GLint viewProjection_;
  GlVertexArray vertexArray_;
  GlBuffer buffer_;
  std::vector<Vertex> vertices_;
  std::vector<RibbonPoint> ribbon_;
  std::size_t shadowVertices_ = 0;
  float shadowGround_ = 0;
};

}  // namespace engine
