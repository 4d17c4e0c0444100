/*
 * Turns the world's visible mesh renderers into instance lists and draws each non-empty list with
 * one instanced call. A single slot number, type times kDetails plus detail, picks both the
 * geometry uploaded once at construction and the list refilled by Collect. Collect must run before
 * the two draw calls, which read its lists and leave them unchanged. Construction and drawing need
 * a current GL context.
 */
#include "engine/host/MeshPass.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Transform.h"
#include "engine/core/ViewPlanes.h"
#include "engine/host/PrimitiveMeshes.h"
#include "engine/host/RenderView.h"
#include "engine/host/SceneLight.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// Lighting is done per vertex. The light direction points away from the light, so it is negated
// before the dot product. The ambient term follows the normal's height: n.y of 1 gives pure sky,
// -1 pure ground, and 0 an even mix. Emission is added after the lighting, so it shows even on an
// unlit side.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormal;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec3 iEmission;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 vColor;
void main() {
  gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
  vec3 n = normalize(iNormal * aNormal);
  float direct = max(dot(n, -uLightDirection), 0.0);
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
  vColor = vec4(iColor.rgb * (ambient + direct * uLightColor) + iEmission, iColor.a);
}
)";

constexpr const char* kFragmentShader = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// These must match the locations in the vertex shader. A matrix takes one location per column, so
// the model fills 2 to 5 and the normal matrix 6 to 8.
constexpr GLuint kModelAttribute = 2, kNormalAttribute = 6, kColorAttribute = 9,
                 kEmissionAttribute = 10;

// Radius of the unit primitive's bounding sphere about its origin.
float BoundingRadius(PrimitiveType type) {
  // Values are rounded up so that culling does not cut off a corner: the box needs sqrt(0.75) =
  // 0.866, the cylinder sqrt(0.5² + 1²) = 1.118 and the plane sqrt(5² + 5²) = 7.071. They follow
  // the sizes built in PrimitiveMeshes and must change with them.
  switch (type) {
    case PrimitiveType::Box:
      return 0.87f;
    case PrimitiveType::Capsule:
      return 1.0f;
    case PrimitiveType::Cylinder:
      return 1.12f;
    case PrimitiveType::Plane:
      return 7.08f;
    case PrimitiveType::Sphere:
    case PrimitiveType::Torus:
      break;
  }
  return 0.5f;
}

// The coarsest level whose facets stay within half a pixel of the true outline, for a round
// cross-section of `pixels` radius on screen.
int DetailFor(float pixels) {
  // A circle of n slices strays from the true one by r * (1 - cos(pi / n)). With 12 slices at 15
  // pixels that is about 0.51, and with 8 slices at 6 pixels about 0.46.
  constexpr float kFinePixels = 15, kCoarsePixels = 6;
  if (pixels >= kFinePixels) return 0;
  return pixels >= kCoarsePixels ? 1 : 2;
}

}  // namespace

// The uniform locations are looked up in program_, which is declared before them and is therefore
// built first.
MeshPass::MeshPass()
    : program_("mesh", kVertexShader, kFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      lightDirection_(program_.Uniform("uLightDirection")),
      lightColor_(program_.Uniform("uLightColor")),
      sky_(program_.Uniform("uSky")),
      ground_(program_.Uniform("uGround")) {
  // Fills each slot, so Draw can index geometry_ with a batch's slot. The cast relies on the
  // primitive types being numbered from 0 to kTypes - 1; a new type needs kTypes raised too.
  for (std::size_t type = 0; type < kTypes; ++type)
    for (int detail = 0; detail < static_cast<int>(kDetails); ++detail)
      Upload(static_cast<PrimitiveType>(type), detail);
}

void MeshPass::Upload(PrimitiveType type, int detail) {
  const MeshData mesh = PrimitiveMeshes::Make(type, detail);
  Geometry& g =
      geometry_[static_cast<std::size_t>(type) * kDetails + static_cast<std::size_t>(detail)];
  // The vertex array stays bound to the end, because it records the attribute setup and the index
  // buffer binding made below.
  glBindVertexArray(g.vertexArray.name());
  glBindBuffer(GL_ARRAY_BUFFER, g.vertices.name());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshData::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshData::Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshData::Vertex, normal)));
  // The index buffer binding belongs to the bound vertex array, which is why Draw only has to bind
  // that array to find its indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices.name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(mesh.indices.size());
  // Must be bound before DescribeInstances, since glVertexAttribPointer takes the buffer bound at
  // that moment. It has no contents yet; Draw supplies them.
  glBindBuffer(GL_ARRAY_BUFFER, g.instances.name());
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kModelAttribute + column);
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(kModelAttribute + column, 1);
  }
  for (GLuint column = 0; column < 3; ++column) {
    glEnableVertexAttribArray(kNormalAttribute + column);
    glVertexAttribDivisor(kNormalAttribute + column, 1);
  }
  for (GLuint attribute : {kColorAttribute, kEmissionAttribute}) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribDivisor(attribute, 1);
  }
  // The pointers name the buffer, so they stay right when its contents are replaced.
  DescribeInstances();
  glBindVertexArray(0);
}

// Lays out Instance for the shader, one pointer per matrix column. The caller must have bound the
// vertex array and its instance buffer. The depth member has no attribute, but it counts in the
// stride.
void MeshPass::DescribeInstances() const {
  constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, model) + column * sizeof(glm::vec4)));
  for (GLuint column = 0; column < 3; ++column)
    glVertexAttribPointer(kNormalAttribute + column, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, normal) + column * sizeof(glm::vec3)));
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                        at(offsetof(Instance, color)));
  glVertexAttribPointer(kEmissionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                        at(offsetof(Instance, emission)));
}

void MeshPass::Collect(RenderWorld& world, const RenderView& view, int viewportHeight) {
  for (Batch& batch : batches_) {
    batch.opaque.clear();
    batch.transparent.clear();
  }
  const Palette& palette = world.palette();
  const ViewPlanes planes = ViewPlanes::Of(view.viewProjection);
  // Pixels per world unit at one unit of depth.
  const float pixelsPerUnit = view.projection[1][1] * 0.5f * static_cast<float>(viewportHeight);
  for (const MeshRenderer* renderer : world.All<MeshRenderer>()) {
    if (!renderer->visible) continue;
    const Material& material = renderer->surfaceMaterial();
    const glm::vec4 color = material.color * palette.Sample(material.textureOffset);
    // A fully see-through surface would change no colour, so it is dropped before the matrix work.
    if (color.w <= 0) continue;
    const glm::mat4 model = renderer->transform().localToWorldMatrix();
    const glm::vec3 centre(model[3]);
    // The length of a model column is the scale along that axis. Only x and z count here, because
    // capsules and cylinders are round about y.
    const float across =
        std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[2])));
    // The largest of the three scales keeps the bounding sphere around the mesh even when it is
    // stretched along one axis.
    const float reach = std::max(across, glm::length(glm::vec3(model[1])));
    if (planes.Excludes(centre, BoundingRadius(renderer->mesh) * reach)) continue;
    // The third row of the view matrix applied to the centre: its distance along the viewing
    // direction, positive in front of the camera.
    const float depth =
        glm::dot(glm::vec3(view.view[0][2], view.view[1][2], view.view[2][2]), centre) +
        view.view[3][2];
    // With 600 pixels per unit, a sphere of scale 1 has a radius of 15 pixels at depth 20 (level
    // 0), 12 at depth 25 (level 1) and 5 at depth 60 (level 2). A centre at or behind the camera
    // takes the finest level, which also avoids dividing by zero.
    const int detail = depth > 0 ? DetailFor(0.5f * across * pixelsPerUnit / depth) : 0;
    Batch& batch = batches_[static_cast<std::size_t>(renderer->mesh) * kDetails +
                            static_cast<std::size_t>(detail)];
    (color.w < 1 ? batch.transparent : batch.opaque)
        .push_back({model, glm::inverseTranspose(glm::mat3(model)), color,
                    glm::vec3(material.emission), depth});
  }
  // Near to far, so software GL's depth test skips the hidden pixels of what is drawn later;
  // see-through ones far to near, so each blends over what lies behind it.
  const auto nearer = [](const Instance& a, const Instance& b) { return a.depth < b.depth; };
  for (Batch& batch : batches_) {
    std::sort(batch.opaque.begin(), batch.opaque.end(), nearer);
    // Sorting through reverse iterators puts the nearest last: depths 2, 5, 3 become 5, 3, 2.
    std::sort(batch.transparent.rbegin(), batch.transparent.rend(), nearer);
  }
}

void MeshPass::DrawOpaque(const RenderView& view, const SceneLight& light) {
  Draw(view, light, false);
}

void MeshPass::DrawTransparent(const RenderView& view, const SceneLight& light) {
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
  // 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through meshes are still tested against the opaque depth but write none, so they do not
  // hide one another. Depth writes must come back on afterwards, as they also control clearing the
  // depth buffer.
  glDepthMask(GL_FALSE);
  Draw(view, light, true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Shared by both draw calls; blending and depth state are left to the caller.
void MeshPass::Draw(const RenderView& view, const SceneLight& light, bool transparent) {
  program_.Use();
  GlProgram::Set(viewProjection_, view.viewProjection);
  GlProgram::Set(lightDirection_, light.direction);
  GlProgram::Set(lightColor_, light.color);
  GlProgram::Set(sky_, light.sky);
  GlProgram::Set(ground_, light.ground);
  for (std::size_t slot = 0; slot < batches_.size(); ++slot) {
    const Batch& batch = batches_[slot];
    const std::vector<Instance>& instances = transparent ? batch.transparent : batch.opaque;
    if (instances.empty()) continue;
    const Geometry& g = geometry_[slot];
    glBindVertexArray(g.vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, g.instances.name());
    // Replaces the whole buffer, so the opaque and see-through draws of one slot can use the same
    // buffer in turn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
  }
  glBindVertexArray(0);
}

// Counts what the last Collect kept, without hidden, fully see-through or culled meshes.
std::size_t MeshPass::instanceCount() const {
  std::size_t count = 0;
  for (const Batch& batch : batches_) count += batch.opaque.size() + batch.transparent.size();
  return count;
}

}  // namespace engine
