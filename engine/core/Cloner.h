#pragma once

#include <memory>

namespace engine {

class GameObject;

// Deep copy of an object tree outside any scene: names, tags, active flags, transforms,
// components with their designer fields; references into the tree point into the copy.
class Cloner {
 public:
  static std::unique_ptr<GameObject> Clone(const GameObject& original);
};

}  // namespace engine
