#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// Receives the events of the body's clips: where a shot leaves the hand, a dunk reaches the
// hoop, the shock goes off, feet and ball make their sounds and time slows or resumes.
class CharacterAnimation : public VantorBehaviour {
  ENGINE_COMPONENT(CharacterAnimation, VantorBehaviour);

 public:
  void Awake() override;
  void OnDestroy() override;

  void BallHoop();
  void ShootBall();
  void SoundFootstep();
  void SoundBasketBall();
  void WhooshDunk();
  void SlowMotion();
  void SlowMotion2();
  void NormalMotion();
  void Shock();

 private:
  void Listen(engine::Animator& animator, std::string_view name,
              void (CharacterAnimation::*handler)());
  void SetTimeScale(float scale) const;

  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Animator::HandlerToken> _tokens;
};

}  // namespace game
