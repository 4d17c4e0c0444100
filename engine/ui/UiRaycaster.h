#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;

// Finds what lies on top at a point of one canvas's tree. Later siblings draw over earlier
// ones and children over their parent; inactive objects are skipped with their children.
// An object takes presses when it has a rectangle and an enabled graphic marked as a raycast
// target, or an enabled button.
class UiRaycaster {
 public:
  // The topmost object taking presses at `point` (reference space), or nullptr.
  static GameObject* Topmost(const Canvas& canvas, glm::vec2 point);
  static bool TakesPresses(const GameObject& object);
};

}  // namespace engine
