/*
 * Builds the list of component types required in the main scene, taking each type's descriptor
 * from the component registry. The list holds addresses of those descriptors, not copies, so they
 * have to outlive it.
 */
#include "game/core/SceneSpine.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"
#include "game/services/VantorManager.h"

namespace game {

engine::RequiredObjects::Types SceneSpine::RequiredTypes() {
  auto& registry = engine::ComponentRegistry::Instance();
  return {&registry.TypeOf<Game>(),
          &registry.TypeOf<DataManager>(),
          &registry.TypeOf<ResourcesManager>(),
          &registry.TypeOf<Vantor::GameUtils::VantorManager>(),
          &registry.TypeOf<Player>(),
          &registry.TypeOf<Cam>(),
          &registry.TypeOf<engine::Canvas>()};
}

}  // namespace game
