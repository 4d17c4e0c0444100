/*
 * Registers the camera components under their type names, which should stay unchanged wherever
 * stored data refers to them.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

void RegisterCameraTypes() {
  RegisterComponent<Camera>("Camera");
  RegisterComponent<CameraBrain>("CameraBrain");
  RegisterComponent<VirtualCamera>("VirtualCamera");
}

}  // namespace engine
