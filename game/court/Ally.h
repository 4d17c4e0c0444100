#pragma once

#include "engine/animation/Animator.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// A team-mate on the court: waves for the ball and keeps facing the player.
class Ally : public VantorBehaviour {
  ENGINE_COMPONENT(Ally, VantorBehaviour);

 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Animator> _anim;
};

}  // namespace game
