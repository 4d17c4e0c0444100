#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// The objects a clip's curves drive, found once by path below the animator's object.
class CurveBindings {
 public:
  using MissingPath = std::function<void(const std::string& path)>;

  // A path with no object is left unbound and reported to `missing`.
  void Bind(const AnimationClip& clip, GameObject& root, const MissingPath& missing);
  // Sets every bound object's property to its curve's value at `time`; objects destroyed since
  // are skipped.
  void Apply(const AnimationClip& clip, float time) const;

 private:
  std::vector<Ref<GameObject>> targets_;
};

}  // namespace engine
