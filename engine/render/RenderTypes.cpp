/*
 * Registers the render component classes, each under a string equal to its class name; the
 * RegisterComponent template is instantiated here, so their headers are included.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes() {
  RegisterComponent<MeshRenderer>("MeshRenderer");
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<TrailRenderer>("TrailRenderer");
  RegisterComponent<LineRenderer>("LineRenderer");
  RegisterComponent<Light>("Light");
}

}  // namespace engine
