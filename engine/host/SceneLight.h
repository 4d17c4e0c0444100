#pragma once

#include <glm/vec3.hpp>

namespace engine {

class RenderWorld;

// The directional light and the sky light of a frame: the first enabled Light, else a soft
// sun from above and behind the default view.
struct SceneLight {
  glm::vec3 direction{0.3f, -0.85f, 0.45f};
  glm::vec3 color{0.75f, 0.72f, 0.68f};
  glm::vec3 sky{0.55f, 0.58f, 0.66f};
  glm::vec3 ground{0.32f, 0.3f, 0.28f};

  static SceneLight From(const RenderWorld& world);
};

}  // namespace engine
