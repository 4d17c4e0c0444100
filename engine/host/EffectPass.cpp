/*
 * Turns shadows, particles, trails and lines into triangles and draws them blended, as two ranges
 * of one buffer. Build has to run before the draws: it puts the shadows first, notes in
 * shadowVertices_ where they end, adds the rest and uploads the whole stream. DrawShadows covers
 * the range before that mark and DrawEffects the range after it. Trails and lines both use ribbon_
 * as scratch space, and all shapes end in AddQuad, which keeps the vertex limit.
 */
#include "engine/host/EffectPass.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/host/PrimitiveMeshes.h"
#include "engine/host/RenderView.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aShape;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vShape;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vShape = aShape;
  vColor = aColor;
}
)";

// The distance is 0 at the middle of the shape square and 1 at the middle of its sides, so a
// disc's corners, at about 1.41, are discarded. Coverage is full up to vShape.z and fades to 0 at
// 1: with a hardness of 0.55 it is one half at 0.775.
constexpr const char* kFragmentShader = R"(
in vec3 vShape;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float distance = length(vShape.xy * 2.0 - 1.0);
  float coverage = 1.0 - smoothstep(vShape.z, 1.0, distance);
  if (coverage <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

constexpr float kShadowAlpha = 0.38f;
constexpr float kShadowFadeHeight = 6;  // metres above the ground where a shadow is faintest
constexpr float kParticleHardness = 0.55f;
constexpr float kRibbonHardness = 0.7f;

}  // namespace

EffectPass::EffectPass()
    : program_("effects", kVertexShader, kFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")) {
  vertices_.reserve(kMaxVertices);
  // The extra place is for the head point that AddTrail may put after the recorded ones.
  ribbon_.reserve(TrailRenderer::kCapacity + 1);
  glBindVertexArray(vertexArray_.name());
  // The vertex array remembers this buffer with each attribute pointer, so Draw binds only the
  // vertex array, and Build can refill the buffer without setting the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, shape)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

void EffectPass::Build(const RenderWorld& world, const RenderView& view, double now) {
  vertices_.clear();
  AddShadows(world);
  shadowVertices_ = vertices_.size();
  for (const ParticleSystem* system : world.All<ParticleSystem>()) AddParticles(*system, view);
  for (const TrailRenderer* trail : world.All<TrailRenderer>()) AddTrail(*trail, view, now);
  for (const LineRenderer* line : world.All<LineRenderer>()) AddLine(*line, view);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
  // Replaces the buffer's whole storage, so the driver need not wait for draws that still read the
  // previous contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
}

void EffectPass::AddQuad(const glm::vec3 (&corners)[4], const glm::vec4 (&colors)[4],
                         float hardness, bool ribbon) {
  // Drops the whole quad, never half of one. The limit of 98304 vertices holds 16384 quads, and
  // Build's order decides who gets them: shadows, particles, trails, then lines.
  if (vertices_.size() + 6 > kMaxVertices) return;
  // A ribbon fades across its width only; a disc fades all round.
  const glm::vec3 shapes[4] = {{ribbon ? 0.5f : 0, 0, hardness},
                               {ribbon ? 0.5f : 1, 0, hardness},
                               {ribbon ? 0.5f : 1, 1, hardness},
                               {ribbon ? 0.5f : 0, 1, hardness}};
  for (int corner : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({corners[corner], shapes[corner], colors[corner]});
}

void EffectPass::AddShadows(const RenderWorld& world) {
  for (const MeshRenderer* renderer : world.All<MeshRenderer>()) {
    if (!renderer->castShadow || !renderer->visible) continue;
    const Transform& transform = renderer->transform();
    const glm::vec3 position = transform.position();
    // A mirrored object has a negative scale, which must not turn into a negative radius.
    const glm::vec3 scale = glm::abs(transform.lossyScale());
    // The larger horizontal scale wins, so the round blob spans the longer side of a stretched
    // object.
    const float radius =
        PrimitiveMeshes::FootprintRadius(renderer->mesh) * std::max(scale.x, scale.z) * 1.3f;
    const float height = std::max(position.y - shadowGround_, 0.0f);
    // At 3 m the factor is 0.5 and alpha 0.19; from 4.5 m up the factor stays at 0.25, so a high
    // object keeps a faint shadow. Anything below the ground counts as lying on it.
    const float alpha = kShadowAlpha * std::clamp(1 - height / kShadowFadeHeight, 0.25f, 1.0f);
    const glm::vec3 centre(position.x, shadowGround_ + 0.01f, position.z);
    const glm::vec4 shade(0, 0, 0, alpha);
    // Hardness 0 starts the fade right at the centre, which gives the blob its soft look.
    AddQuad({centre + glm::vec3(-radius, 0, -radius), centre + glm::vec3(radius, 0, -radius),
             centre + glm::vec3(radius, 0, radius), centre + glm::vec3(-radius, 0, radius)},
            {shade, shade, shade, shade}, 0, false);
  }
}

void EffectPass::AddParticles(const ParticleSystem& system, const RenderView& view) {
  for (const ParticleSystem::Particle& particle : system.particles()) {
    const float half = system.SizeOf(particle) * 0.5f;
    const glm::vec3 right = view.right * half, up = view.up * half;
    const glm::vec4 color = system.ColorOf(particle);
    const glm::vec3& p = particle.position;
    AddQuad({p - right - up, p + right - up, p + right + up, p - right + up},
            {color, color, color, color}, kParticleHardness, false);
  }
}

// Age blends from the start width and colour at 0 to the end ones at 1, and the live head is added
// at age 0.
void EffectPass::AddTrail(const TrailRenderer& trail, const RenderView& view, double now) {
  ribbon_.clear();
  const auto add = [&](const glm::vec3& position, float age) {
    ribbon_.push_back({position, glm::mix(trail.startWidth, trail.endWidth, age),
                       glm::mix(trail.startColor, trail.endColor, age)});
  };
  // Tail first; the head follows the object between recorded points.
  for (const TrailRenderer::Point& point : trail.points())
    add(point.position, trail.AgeOf(point, now));
  const glm::vec3 head = trail.transform().position();
  // A head within 1 mm of the last point would add a segment with no usable direction. A trail
  // that no longer emits stays where it stopped instead of reaching for the object.
  if (trail.emitting && !ribbon_.empty() && glm::distance(ribbon_.back().position, head) > 1e-3f)
    add(head, 0);
  AddRibbon(view);
}

void EffectPass::AddLine(const LineRenderer& line, const RenderView& view) {
  ribbon_.clear();
  const int count = line.positionCount();
  for (int i = 0; i < count; ++i) {
    // Three positions give 0, 0.5 and 1; a single one takes 0 to avoid 0 / 0, and AddRibbon then
    // draws nothing.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
    ribbon_.push_back({line.WorldPosition(i),
                       glm::mix(line.startWidth, line.endWidth, t) * line.widthMultiplier,
                       glm::mix(line.startColor, line.endColor, t)});
  }
  AddRibbon(view);
}

void EffectPass::AddRibbon(const RenderView& view) {
  const std::size_t count = ribbon_.size();
  if (count < 2) return;
  // Half the ribbon's width at point i, as a vector square to both the path and the line of sight.
  // The path's direction runs from the previous point to the next, or along the one neighbouring
  // segment at an end. If the path points at the eye or the points coincide, the cross product
  // vanishes and the view's right stands in, avoiding a division by zero.
  const auto side = [&](std::size_t i) {
    const glm::vec3 along =
        ribbon_[std::min(i + 1, count - 1)].position - ribbon_[i > 0 ? i - 1 : 0].position;
    glm::vec3 across = glm::cross(along, view.eye - ribbon_[i].position);
    const float length = glm::length(across);
    across = length > 1e-6f ? across / length : view.right;
    return across * (ribbon_[i].width * 0.5f);
  };
  // Each side is carried over to the next segment, so neighbouring quads share an edge and leave
  // no gap at a bend.
  glm::vec3 previousSide = side(0);
  for (std::size_t i = 1; i < count; ++i) {
    const glm::vec3 nextSide = side(i);
    const RibbonPoint& a = ribbon_[i - 1];
    const RibbonPoint& b = ribbon_[i];
    AddQuad({a.position - previousSide, b.position - nextSide, b.position + nextSide,
             a.position + previousSide},
            {a.color, b.color, b.color, a.color}, kRibbonHardness, true);
    previousSide = nextSide;
  }
}

void EffectPass::Draw(const RenderView& view, std::size_t first, std::size_t count) {
  if (count == 0) return;
  program_.Use();
  GlProgram::Set(viewProjection_, view.viewProjection);
  glBindVertexArray(vertexArray_.name());
  glEnable(GL_BLEND);
  // Colour is weighted by the source alpha, but alpha itself is added at full weight: 0.5 over an
  // opaque 1 stays 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Without depth writes, a see-through quad cannot hide another one drawn after it.
  glDepthMask(GL_FALSE);
  // Ribbon quads can wind either way as seen from the camera, so culling would drop some.
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  // Sets fixed values rather than what was there before: later passes find culling and depth
  // writes on, and blending off.
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void EffectPass::DrawShadows(const RenderView& view) {
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the shadows towards the viewer in depth, on top of their 1 cm lift, so they do not
  // flicker against the ground.
  glPolygonOffset(-1, -1);
  Draw(view, 0, shadowVertices_);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void EffectPass::DrawEffects(const RenderView& view) {
  Draw(view, shadowVertices_, vertices_.size() - shadowVertices_);
}

}  // namespace engine
