/*
 * Registers the renderer's data fields and picks materials so that callers get one even from an
 * empty list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Field("mesh", &MeshRenderer::mesh)
      .Field("materials", &MeshRenderer::materials)
      .Field("visible", &MeshRenderer::visible)
      .Field("castShadow", &MeshRenderer::castShadow)
      .Field("surface", &MeshRenderer::surface);
}

// The reference points into `materials`, so it goes stale when the list reallocates.
Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

const Material& MeshRenderer::material() const {
  // A const renderer cannot grow its list, so empty ones share this default.
  static const Material plain;
  return materials.empty() ? plain : materials.front();
}

}  // namespace engine

namespace engine {

const Material& MeshRenderer::surfaceMaterial() const {
  // With two materials, surface 1 picks the second, while 2 or -1 falls back to the first.
  const bool inRange = surface >= 0 && surface < static_cast<int>(materials.size());
  return inRange ? materials[static_cast<std::size_t>(surface)] : material();
}

}  // namespace engine
