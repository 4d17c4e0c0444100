#pragma once

namespace engine {

// Registers the physics components with their designer fields.
void RegisterPhysicsTypes();

}  // namespace engine
