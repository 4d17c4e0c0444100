#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticlePool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/VantorBehaviour.h"

namespace game {

class ExplosionDetector;
class FreeThrow;

// The one basketball: held (kinematic, glued to the hand) or released (free, ignoring the
// player's body); the shot, the dunk's hoop entry and the knock-out flight.
class Ball : public VantorBehaviour {
  ENGINE_COMPONENT(Ball, VantorBehaviour);

 public:
  static constexpr float kHitDistance = 2;

  engine::Ref<engine::Transform> NetHoop;
  engine::Ref<engine::ParticleSystem> Confetti;
  engine::Ref<engine::ParticleSystem> ballElectric;
  engine::Ref<engine::ParticleSystem> ballFire;
  engine::Ref<engine::ParticleSystem> ballIce;
  engine::Ref<engine::Collider> col;
  engine::Ref<ExplosionDetector> _explosionDetector;
  bool launchToKill = false;

  static void Reflect(engine::TypeBuilder<Ball>& t);

  void Awake() override;
  void Update() override;

  void InitBall(bool releaseBall = false);
  // Without a target the ball flies to the hoop and scores.
  void ThrowBall(engine::Transform* target = nullptr);
  void EnterHoop();
  void AttackOpponent(engine::Transform& tr);
  // The knock-out ball has struck an opponent.
  void TouchOpponent();
  void OnHandPlayer();
  void ChargeOpponent();
  void BackToPlayer();
  void ActiveTrail(bool isActive);
  // Makes the level's confetti and bonus blasts ahead, under `level`: a score or a blast then
  // instantiates nothing.
  void PrepareEffects(engine::GameObject& level);
  // In held mode: kinematic, without collider (in the hand or in a shot's flight).
  bool held() const { return _rb && _rb->isKinematic; }

  // The posDunk point of the player moved to the rim.
  glm::vec3 HoopPoint() const;

 private:
  void HoopTime(bool inTheHoop);
  void Score(const glm::vec3& hoop);
  void Miss();
  void CheckIfWin();
  void PopNet();
  void ThrowConfetti();
  FreeThrow* MapFreeThrow() const;
  // The gauge graded the shot now scoring as perfect.
  bool PerfectShot() const;

  engine::Ref<engine::TrailRenderer> _trail;
  engine::Ref<engine::Rigidbody> _rb;
  engine::Ref<engine::Collider> _col;
  engine::Ref<engine::Transform> _posTarget;
  engine::Ref<FreeThrow> _freeThrow;
  engine::ParticlePool _confettiCopies;
  glm::vec3 _lastPosition{0, 0, 0};
  float _lastSaved = 0;
  float _delaySave = 0.1f;
};

}  // namespace game
