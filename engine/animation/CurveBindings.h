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
class Transform;

// The objects a clip's curves drive, found once by path below the animator's object. A value
// the object already holds is not set again, so a still channel neither converts its angles
// nor marks the tree below it for a new world pose.
class CurveBindings {
 public:
  using MissingPath = std::function<void(const std::string& path)>;

  // A path with no object is left unbound and reported to `missing`.
  void Bind(const AnimationClip& clip, GameObject& root, const MissingPath& missing);
  void Unbind() { targets_.clear(); }
  // Which channels Apply writes: all, or only those that switch objects on and off (a figure
  // out of sight keeps its game-visible state and leaves its pose).
  enum class Channels { All, ActivityOnly };

  // Sets every bound object's property to its curve's value at `time`; objects destroyed since
  // are skipped.
  void Apply(const AnimationClip& clip, float time, Channels channels = Channels::All);

 private:
  struct Target {
    Ref<Transform> transform;
    // The angles last set, their half angles' cosines and sines, and the rotation they made,
    // while the object still holds it.
    glm::vec3 angles{0};
    glm::vec3 cos{1, 1, 1};
    glm::vec3 sin{0, 0, 0};
    glm::quat rotation{0, 0, 0, 0};
  };

  static void SetAngles(Target& target, Transform& transform, const glm::vec3& angles);
  // A channel turning about one axis works out one half angle rather than three.
  static void UpdateHalfAngles(Target& target, const glm::vec3& angles);

  std::vector<Target> targets_;
};

}  // namespace engine
