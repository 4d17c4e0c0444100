#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/frame/Engine.h"

namespace engine {

// Controllers and clips by resource path ("Controllers/Player", "Clips/Dribble"), read once
// through the engine's assets and kept.
class AnimationLibrary : public EngineService {
 public:
  explicit AnimationLibrary(Engine& engine) : engine_(engine) {}
  static AnimationLibrary& Of(Engine& engine) { return engine.Service<AnimationLibrary>(); }

  // nullptr when there is no such file; bad data is an AssetError.
  const AnimatorController* Controller(const std::string& resourcePath);
  std::shared_ptr<const AnimationClip> Clip(const std::string& resourcePath);

 private:
  std::string FileOf(const std::string& resourcePath) const;

  Engine& engine_;
  std::map<std::string, std::unique_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
