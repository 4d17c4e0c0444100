#pragma once

namespace engine {

// Registers the render components (mesh, particles, trail, line, light) and their fields.
void RegisterRenderTypes();

}  // namespace engine
