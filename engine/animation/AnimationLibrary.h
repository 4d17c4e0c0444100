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
class Scene;

class AnimationLibrary : public EngineService {
 public:
  explicit AnimationLibrary(Engine& engine) : engine_(engine) {}
  static AnimationLibrary& Of(Engine& engine) { return engine.Service<AnimationLibrary>(); }

  // nullptr when there is no such file; bad data is an AssetError.
  const AnimatorController* Controller(const std::string& resourcePath);
  std::shared_ptr<const AnimationClip> Clip(const std::string& resourcePath);
  // The controllers of every animator in the scene, shown or hidden, read now: a screen first
  // shown in play (the gauge) reads no file then.
  static void Preload(Scene& scene);

 private:
  std::string FileOf(const std::string& resourcePath) const;

  Engine& engine_;
  std::map<std::string, std::unique_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

}  // namespace engine
