#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Scene;

// Where the scene is seen from this frame: the first enabled Camera of the scene (placed by
// its camera brain), else a fixed portrait view looking along +z.
struct RenderView {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::mat4 viewProjection{1};
  glm::vec3 eye{0};
  glm::vec3 right{1, 0, 0};  // camera axes in the world, for camera-facing quads
  glm::vec3 up{0, 1, 0};
  glm::vec4 background{0.1f, 0.12f, 0.16f, 1};
};

// Finds the camera (remembering it between frames) and makes the view for an aspect ratio.
class RenderViewFinder {
 public:
  RenderView Find(const Scene& scene, float aspect);

 private:
  Camera* LiveCamera(const Scene& scene);
  Ref<Camera> camera_;
};

}  // namespace engine
