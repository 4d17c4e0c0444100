#pragma once

namespace engine {

// Camera, CameraBrain and VirtualCamera with their designer fields.
void RegisterCameraTypes();

}  // namespace engine
