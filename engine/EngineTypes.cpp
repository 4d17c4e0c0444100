/*
 * Registers Transform directly and leaves the other components to one function per engine area, so
 * a new type belongs in its area's function.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterComponent<Transform>("Transform");
  RegisterAnimationTypes();
  RegisterCameraTypes();
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  RegisterUiTypes();
}

}  // namespace engine
