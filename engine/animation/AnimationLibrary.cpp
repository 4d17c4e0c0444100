/*
 * Reads a controller or clip from the engine's assets the first time its path is asked for and
 * answers later requests from a map. Loading a controller passes the reader a callback into Clip,
 * so the clips it asks for land in the same cache and are shared. Only successful reads are
 * stored: a missing file or a read that throws is tried again on the next request.
 */
#include "engine/animation/AnimationLibrary.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipReader.h"
#include "engine/animation/ControllerReader.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

const AnimatorController* AnimationLibrary::Controller(const std::string& resourcePath) {
  const auto cached = controllers_.find(resourcePath);
  if (cached != controllers_.end()) return cached->second.get();
  Assets& assets = Assets::Of(engine_);
  if (!assets.Exists(resourcePath)) return nullptr;
  const nlohmann::json data = assets.LoadJson(resourcePath);
  auto controller = std::make_unique<const AnimatorController>(
      ControllerReader::Read(data, DataPlace(FileOf(resourcePath)),
                             [this](const std::string& path) { return Clip(path); }));
  // Taken before the move empties the unique_ptr; the map then owns the controller, and its
  // entries are not erased, so callers may keep the pointer as long as the library lives.
  const AnimatorController* made = controller.get();
  controllers_.emplace(resourcePath, std::move(controller));
  return made;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& resourcePath) {
  const auto cached = clips_.find(resourcePath);
  if (cached != clips_.end()) return cached->second;
  Assets& assets = Assets::Of(engine_);
  if (!assets.Exists(resourcePath)) return nullptr;
  auto clip = std::make_shared<const AnimationClip>(
      ClipReader::Read(assets.LoadJson(resourcePath), DataPlace(FileOf(resourcePath))));
  clips_.emplace(resourcePath, clip);
  return clip;
}

void AnimationLibrary::Preload(Scene& scene) {
  for (const auto& root : scene.roots())
    for (Animator* animator : root->GetComponentsInChildren<Animator>(true))
      animator->PreloadController();
}

// Dereferences what Locate finds, so callers check Exists first.
std::string AnimationLibrary::FileOf(const std::string& resourcePath) const {
  return Assets::Of(engine_).Locate(resourcePath)->string();
}

}  // namespace engine
