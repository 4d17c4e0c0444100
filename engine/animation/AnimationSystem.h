#pragma once

#include <cstddef>
#include <vector>

#include "engine/frame/Engine.h"

namespace engine {

class Animator;

// Steps the enabled animators once a frame, after the routines: game-time ones by the
// frame's deltaTime, real-time ones by its unscaledDeltaTime, each times its own speed. When
// the camera has been placed, culled animators it now sees are posed before the frame is drawn.
class AnimationSystem : public EngineService {
 public:
  explicit AnimationSystem(Engine& engine);
  static AnimationSystem& Of(Engine& engine) { return engine.Service<AnimationSystem>(); }

  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Animators enabled now or removed during this frame's pass.
  std::size_t size() const { return animators_.size(); }

  void Advance(float deltaTime, float unscaledDeltaTime);

 private:
  static constexpr std::size_t kReservedAnimators = 128;

  void Compact();
  void PoseSeen();

  // Slots emptied during a pass are compacted after it; animators added then wait a frame.
  std::vector<Animator*> animators_;
  bool advancing_ = false;
  bool holes_ = false;
};

}  // namespace engine
