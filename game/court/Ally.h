#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "game/core/Game.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// A team-mate on the court: waves for the ball and keeps facing the player. A pass swaps it
// with the player, so every return to Home puts it back on the spot it started from.
class Ally : public VantorBehaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void OnStateChange(Game::States state);

  engine::Ref<engine::Animator> _anim;
  glm::vec3 _startPosition{0};
  engine::Event<Game::States>::Token _stateListener = 0;
};

}  // namespace game
