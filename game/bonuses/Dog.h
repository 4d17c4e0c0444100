#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"

namespace engine {
struct Collision;
}

namespace game {

// The dog pet: runs beside the player and, while the player could knock an opponent down,
// hunts the nearest one in range; an opponent it runs into falls. After a bite it trots back
// to the player for `cooldown` seconds.
class Dog : public VantorBehaviour {
  ENGINE_COMPONENT(Dog, VantorBehaviour);

 public:
  static constexpr int speedAnimation = engine::Animator::StringToHash("Speed");
  static constexpr int attackAnimation = engine::Animator::StringToHash("Attack");
  static constexpr int isRunningAnimation = engine::Animator::StringToHash("IsRunning");
  static constexpr int lose = engine::Animator::StringToHash("Lose");
  static constexpr int win = engine::Animator::StringToHash("Win");
  static constexpr float kHuntSpeed = 15;
  static constexpr float kFollowSpeed = 10;

  engine::Ref<engine::Animator> anim;
  glm::vec3 positionInit{0, 0, 0};
  float speed = kFollowSpeed;
  engine::Ref<engine::Transform> dogTransform;

  static void Reflect(engine::TypeBuilder<Dog>& t);

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The opponent being hunted, or none.
  engine::Transform* prey() const { return _opponent.get(); }

 private:
  void ClosestOpponent();
  void EventWolf(Game::States states);
  void Sleep();

  engine::Ref<engine::Transform> _opponent;
  float cadence = 1;
  float cooldown = 2;
  glm::vec3 _pos{0, 0, 0};
  engine::Ref<Game> _listenedGame;
  engine::Event<Game::States>::Token _stateListener = 0;
};

}  // namespace game
