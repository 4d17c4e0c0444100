#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// The objects a clip's curves drive, found once by path below the animator's object. A value
// the object already holds is not set again, so a still channel neither converts its angles
// nor marks the tree below it for a new world pose.
class CurveBindings {
 public:
  using MissingPath = std::function<void(const std::string& path)>;

  // A path with no object is left unbound and reported to `missing`.
  void Bind(const AnimationClip& clip, GameObject& root, const MissingPath& missing);
  void Unbind() { targets_.clear(); }
  // Sets every bound object's property to its curve's value at `time`; objects destroyed since
  // are skipped.
  void Apply(const AnimationClip& clip, float time);

 private:
  struct Target {
    Ref<GameObject> object;
    // The angles last set and the rotation they made, while the object still holds it.
    glm::vec3 angles{0};
    glm::quat rotation{0, 0, 0, 0};
  };

  static void SetAngles(Target& target, const glm::vec3& angles);

  std::vector<Target> targets_;
};

}  // namespace engine
