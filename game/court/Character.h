#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "game/core/Game.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The player's body: eases toward `t` and runs forward in every physics step, keeps the ball
// in the hand, follows the game's states, and owns the life rules (bumps, ragdoll, loss).
class Character : public VantorBehaviour {
 public:
  static constexpr int kMinRagdollBones = 7;
  static constexpr int kMaxRagdollBones = 11;

  engine::Ref<engine::Transform> ChildBall;
  engine::Ref<engine::Transform> HandRight;
  engine::Ref<engine::Transform> posBall;
  engine::Ref<engine::Transform> Hips;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Collider> col;
  std::vector<engine::Ref<engine::Collider>> _colRagdoll;

  static void Reflect(engine::TypeBuilder<Character>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Switches between the animated body and the ragdoll; `distance` orients the push.
  void DoRagdoll(bool isRagdoll, const glm::vec3& distance);
  void HoldBall(bool isActive);
  void Die();
  // The player has left the court.
  void Loose();
  // The player has stolen the ball from an opponent.
  void BlockComplete();
  // The player runs on after a steal in a duel.
  void DefenseVersusSuccess();

 private:
  void PlayerStateChange(Game::States state);
  void EnterHome();
  void EnterPlaying();
  void EnterEnd(const char* trigger, const char* variant, int variants);
  void ChangeLife(int value);
  void TouchOpponent(engine::Collider& other, bool isPylon = false);
  void PassThrough(engine::Collider& other);
  void RecoverTheBall();
  void Steer(float dt);
  bool IsVersusOrDefense() const;
  bool OnFreeThrowSpot() const;

  std::array<glm::vec3, kMaxRagdollBones> _initPosHips{};
  engine::Event<Game::States>::Token _stateListener = 0;
};

}  // namespace game
