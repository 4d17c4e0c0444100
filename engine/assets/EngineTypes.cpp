/*
 * Registers the engine's own Transform component under the name "Transform".
 */
#include "engine/assets/EngineTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterComponent<Transform>("Transform");
}

}  // namespace engine
