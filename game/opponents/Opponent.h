#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Game.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// An opposing player of a level map. Its kind decides what it does once play starts: chase,
// block, carry a ball to its goal, duel, or stand and turn. It steers through its own body's
// velocity once per frame; impulses (shock, knock-out) and the duel's counter-jump are the only
// other things that move it.
class Opponent : public VantorBehaviour {
  ENGINE_COMPONENT(Opponent, VantorBehaviour);

 public:
  enum class TypeDefense { Dribble = 0, Block = 1, Attack = 2, Versus = 3, Boss = 4 };

  // The player must come closer than this for a waiting chaser or blocker to start.
  static constexpr float kStartDistance = 15;
  static constexpr float kStunSeconds = 3.1f;
  static constexpr float kCounterDelay = 0.5f;

  TypeDefense _typeDefense = TypeDefense::Dribble;
  engine::Ref<engine::Transform> posBall;
  float maxSpeed = 2;
  engine::Ref<engine::Transform> _ball;
  std::vector<engine::Ref<engine::Collider>> _colRagdoll;

  static void Reflect(engine::TypeBuilder<Opponent>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Knocks the opponent down (or back under animation with `isRagdoll` false); the fall is
  // pushed along `distance`. `opponent` is whatever knocked it and is not used.
  virtual void DoRagdoll(bool isRagdoll, const glm::vec3& distance, engine::Transform& opponent);
  // Stunned for kStunSeconds and pushed away from the player.
  virtual void Shock();
  // Shows the point's parent and moves the point sideways changeValue + 1 times, `time`
  // seconds apart; on the duel's point it also paces the approach.
  engine::Routine FollowPoint(engine::Transform& pointOut, int changeValue, float time);

  TypeDefense typeDefense() const { return _typeDefense; }
  bool CanMove() const { return _canMove; }
  float Speed() const { return _speed; }
  // Knocked down, or stunned and not yet recovered.
  bool IsDown() const { return _ragdoll || _stunned; }
  bool IsRagdoll() const { return _ragdoll; }
  bool HasCountered() const { return _counter; }
  bool InDefense() const { return _inDefense; }

 private:
  void OpponentStateChange(Game::States state);
  void StartPlaying();
  void CarryBall();
  void WatchForShot();
  void StartWhenNear();
  void DirectionOpponent(const glm::vec3& point);
  engine::Transform* Target() const;
  void TouchPlayer();
  void CounterJump();
  void Recover();
  void SpawnHit() const;
  void Trigger(const char* name) const;
  const char* RecoverTrigger() const;
  bool CarriesBall() const;
  engine::Transform* PointOut() const;
  engine::Transform* PointOutVersus() const;
  static void ShowParent(engine::Transform* point, bool shown);

  float _speed = 0;
  engine::Ref<engine::Rigidbody> _rb;
  engine::Ref<engine::Collider> _col;
  engine::Ref<engine::Animator> _anim;
  bool _canMove = false;
  bool _counter = false;
  bool _inDefense = false;
  bool _ragdoll = false;
  bool _stunned = false;
  engine::Event<Game::States>::Token _stateListener = 0;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::Opponent::TypeDefense, "Dribble", "Block", "Attack", "Versus", "Boss");
