/*
 * Drives one opponent by its _typeDefense, from its start to lying as a ragdoll. The Playing state
 * starts the ball carriers and the boss, while the other types wait for the player to come near.
 * With _canMove set, each Update picks a target and DirectionOpponent turns it into a velocity.
 * Collisions, the jump against a shot and Shock interrupt that path by changing _speed, _canMove
 * and _ragdoll. Delayed callbacks may run after the opponent has fallen, which is why CounterJump
 * and Recover check _ragdoll before moving it.
 */
#include "game/opponents/Opponent.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/MapMain.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/CourtSound.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"
#include "game/court/RagdollBones.h"

namespace game {

namespace {
constexpr float kTurnRate = 10;
constexpr float kDirXScale = 5;
constexpr float kSideSpeed = 5;
constexpr float kRunSpeed = 5;
constexpr float kCreepSpeed = 0.5f;
constexpr float kPointRange = 5;
constexpr float kDuelDelay = 2;
constexpr int kDuelMaxSteps = 7;
constexpr int kAttackSteps = 2;
constexpr float kAttackStepSeconds = 1.5f;
constexpr float kDuelStepSeconds = 1;
constexpr float kCounterSeconds = 1;
constexpr float kShockPush = 10;
constexpr float kShockSidePush = 25;
// Lifted this far, the main collider of a fallen body touches nothing on the court.
constexpr glm::vec3 kFallenColliderCentre{0, 100, 0};

glm::vec3 Flat(const glm::vec3& v) {
  return {v.x, 0, v.z};
}

// Unit direction over the floor, heights ignored: an offset of (3, 7, 4) gives (0.6, 0, 0.8).
// Points that share the same x and z give zero instead of dividing by zero.
glm::vec3 FlatDirection(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = Flat(to - from);
  const float length = glm::length(d);
  return length > 0 ? d / length : glm::vec3(0, 0, 0);
}
}  // namespace

void Opponent::Reflect(engine::TypeBuilder<Opponent>& t) {
  t.Field("_typeDefense", &Opponent::_typeDefense)
      .Field("posBall", &Opponent::posBall)
      .Field("maxSpeed", &Opponent::maxSpeed)
      .Field("_ball", &Opponent::_ball)
      .Field("_colRagdoll", &Opponent::_colRagdoll);
}

void Opponent::Awake() {
  VantorBehaviour::Awake();
  _rb = GetComponent<engine::Rigidbody>();
  _col = GetComponent<engine::Collider>();
  _anim = GetComponentInChildren<engine::Animator>(true);
  RagdollBones::Prepare(_colRagdoll);
}

void Opponent::OnEnable() {
  Game* flow = game();
  if (!flow) return;
  // The handle is kept because OnDisable needs it to remove exactly this listener, whose lambda
  // holds this object's pointer.
  _stateListener =
      flow->onStateChange().Add([this](Game::States state) { OpponentStateChange(state); });
}

void Opponent::OnDisable() {
  if (Game* flow = game()) flow->onStateChange().Remove(_stateListener);
  _stateListener = 0;
}

void Opponent::Start() {
  if (CarriesBall() && _anim) _anim->SetBool("HoldBall", true);
}

// Goes by type alone, so a Versus that has lost the ball still counts as a carrier and keeps the
// carrier's side speed in DirectionOpponent.
bool Opponent::CarriesBall() const {
  return _typeDefense == TypeDefense::Attack || _typeDefense == TypeDefense::Versus;
}

void Opponent::Trigger(const char* name) const {
  if (_anim) _anim->SetTrigger(name);
}

engine::Transform* Opponent::PointOut() const {
  const Game* flow = game();
  const MapMain* court = flow ? flow->mapMain.get() : nullptr;
  engine::GameObject* point = court ? court->pointOut.get() : nullptr;
  return point ? &point->transform() : nullptr;
}

engine::Transform* Opponent::PointOutVersus() const {
  const Game* flow = game();
  const MapMain* court = flow ? flow->mapMain.get() : nullptr;
  engine::GameObject* point = court ? court->pointOutVersus.get() : nullptr;
  return point ? &point->transform() : nullptr;
}

void Opponent::ShowParent(engine::Transform* point, bool shown) {
  if (point && point->parent()) point->parent()->gameObject().SetActive(shown);
}

void Opponent::OpponentStateChange(Game::States state) {
  switch (state) {
    case Game::States::Win:
      _canMove = false;
      if (_anim) _anim->SetInteger("DefeatValue", engine::Random::Range(1, 4));
      Trigger("Defeat");
      break;
    case Game::States::Lose:
      _canMove = false;
      if (_anim) _anim->SetInteger("VictoryValue", engine::Random::Range(1, 6));
      Trigger("Victory");
      break;
    case Game::States::Playing:
      StartPlaying();
      break;
    case Game::States::None:
    case Game::States::Home:
    case Game::States::Skin:
      break;
  }
}

void Opponent::StartPlaying() {
  switch (_typeDefense) {
    case TypeDefense::Boss:
      _canMove = true;
      // With no speed the boss turns toward the player but does not advance.
      _speed = 0;
      Trigger("Block");
      break;
    case TypeDefense::Versus:
      _canMove = true;
      _speed = kRunSpeed;
      Trigger("Start");
      InvokeCallback(kDuelDelay, [this] {
        if (engine::Transform* point = PointOutVersus())
          StartRoutine(
              FollowPoint(*point, engine::Random::Range(1, kDuelMaxSteps + 1), kDuelStepSeconds));
        Trigger("Block");
      });
      break;
    case TypeDefense::Attack:
      if (engine::Transform* point = PointOut())
        StartRoutine(FollowPoint(*point, kAttackSteps, kAttackStepSeconds));
      _canMove = true;
      _speed = kRunSpeed;
      Trigger("Start");
      break;
    case TypeDefense::Dribble:
    case TypeDefense::Block:
      break;  // they wait for the player to come near
  }
}

void Opponent::Update() {
  // Ahead of the ragdoll check, so the ball stays in the hand of a fallen carrier too.
  if (CarriesBall()) CarryBall();
  // A fallen body belongs to the physics for the rest of the level.
  if (_ragdoll) return;
  if (_typeDefense == TypeDefense::Versus) WatchForShot();
  if (_canMove) {
    if (engine::Transform* target = Target()) DirectionOpponent(target->position());
  } else {
    StartWhenNear();
  }
}

void Opponent::CarryBall() {
  engine::Transform* hand = posBall.get();
  engine::Transform* ball = _ball.get();
  if (!hand || !ball) return;
  ball->SetPosition(hand->position());
  ball->SetLocalScale(hand->localScale());
}

void Opponent::WatchForShot() {
  const Player* runner = player();
  if (_counter || !runner || !runner->IsScoring()) return;
  // Set before the delay, so the shot being seen again on later frames does not schedule a second
  // jump.
  _counter = true;
  InvokeCallback(kCounterDelay, [this] { CounterJump(); });
}

void Opponent::StartWhenNear() {
  // The idle player on Home stands near the first chasers of some maps.
  if (_speed != 0 || !Game::IsPlaying()) return;
  if (_typeDefense != TypeDefense::Dribble && _typeDefense != TypeDefense::Block) return;
  const Player* runner = player();
  if (!runner) return;
  const float distance = glm::distance(runner->transform().position(), transform().position());
  if (distance >= kStartDistance) return;
  _canMove = true;
  _speed = maxSpeed;
  Trigger(_typeDefense == TypeDefense::Dribble ? "Start" : "Block");
}

// A Versus opponent changes sides here: it runs for its marker while it has the ball and chases
// the player once _inDefense is set. Null leaves the last velocity untouched, since Update then
// skips the steering.
engine::Transform* Opponent::Target() const {
  Player* runner = player();
  switch (_typeDefense) {
    case TypeDefense::Versus:
      return _inDefense ? (runner ? &runner->transform() : nullptr) : PointOutVersus();
    case TypeDefense::Attack:
      return PointOut();
    case TypeDefense::Dribble:
    case TypeDefense::Block:
    case TypeDefense::Boss:
      break;
  }
  return runner ? &runner->transform() : nullptr;
}

// Carriers and blockers move sideways at a fixed 5, whatever _speed is. For a direction of (0.6,
// 0, 0.8), a carrier creeping at 0.5 gets 3 across and 0.4 forward, while a blocker gets 3 across
// and nothing forward, so it slides in front of the player without turning.
void Opponent::DirectionOpponent(const glm::vec3& point) {
  engine::Transform& body = transform();
  const glm::vec3 d = FlatDirection(body.position(), point);
  float sx = _speed;
  float sz = _speed;
  if (CarriesBall()) {
    if (_anim) _anim->SetFloat("DirX", kDirXScale * d.x);
    sx = kSideSpeed;
  }
  if (_typeDefense == TypeDefense::Block) {
    if (_anim) _anim->SetFloat("DirX", -kDirXScale * d.x);
    sx = kSideSpeed;
    sz = 0;
  } else if (glm::length(d) > 0) {
    // A zero direction has no facing to look along, hence the length check. At a 0.02 second frame
    // the turn covers 0.2 of the remaining angle.
    const glm::quat facing = engine::Rotation::Look(d);
    body.SetRotation(
        engine::Mathf::Slerp(body.rotation(), facing, kTurnRate * engine::Time::deltaTime()));
  }
  // The vertical velocity is passed through so falling still works.
  if (engine::Rigidbody* rb = _rb.get()) rb->SetVelocity({sx * d.x, rb->velocity().y, sz * d.z});
}

// Moves the marker changeValue + 1 times, since the loop includes its upper bound. With 3 in a
// duel, the opponent creeps at 0.5 for steps 0 to 2, then at step 3 fires BlockComplete and runs
// at 5. Attack passes 2 and gets three positions 1.5 seconds apart, with no change of speed.
engine::Routine Opponent::FollowPoint(engine::Transform& pointOut, int changeValue, float time) {
  engine::Ref<engine::Transform> point(pointOut);
  ShowParent(point.get(), true);
  const bool duel = point.get() == PointOutVersus();
  for (int i = 0; i <= changeValue; ++i) {
    // The marker may be gone after a wait; the Ref shows that where a plain reference would
    // dangle.
    if (!point) co_return;
    if (duel) {
      _speed = i < changeValue ? kCreepSpeed : kRunSpeed;
      if (i == changeValue) Trigger("BlockComplete");
    }
    point->SetLocalPosition(glm::vec3(1, 0, 0) * engine::Random::Range(-kPointRange, kPointRange));
    co_await engine::WaitForSeconds(time);
  }
}

void Opponent::CounterJump() {
  if (_ragdoll) return;
  _speed = 0;
  Player* runner = player();
  if (runner && runner->posDunk) {
    // The callback holds a Ref and not this, as the opponent may be gone before the second-long
    // move ends.
    engine::Ref<engine::Rigidbody> rb = _rb;
    engine::TransformTweens::Move(transform(), runner->posDunk->position(), kCounterSeconds)
        .OnComplete([rb] {
          if (rb) rb->SetVelocity({0, 0, 0});
        });
  }
  Trigger("Counter");
  const Character* body = runner ? runner->character.get() : nullptr;
  if (_col && body && body->col) engine::Physics::IgnoreCollision(*_col, *body->col, true);
}

void Opponent::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.tag == "Player") TouchPlayer();
  Player* runner = player();
  Ball* ball = runner ? runner->ball.get() : nullptr;
  if (collision.tag == "Ball" && ball && ball->launchToKill) {
    DoRagdoll(true, {0, 0, 1}, transform());
    ball->TouchOpponent();
  }
  // The tag check matters for Versus, which is given the Opponent tag once it loses the ball.
  if (collision.tag == "Dog" && _typeDefense != TypeDefense::Attack &&
      gameObject().CompareTag("Opponent"))
    DoRagdoll(true, {0, 0, 1}, transform());
}

void Opponent::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("OutOpponent")) return;
  With(GAME, [](Game& flow) { flow.Lose(); });
}

// The opponent stumbles at each contact, but loses the ball just as an Attack type or as a Versus
// not yet defending. A Versus then has no speed for two seconds and, with _inDefense set, comes
// after the player at maxSpeed.
void Opponent::TouchPlayer() {
  Trigger("Stumble");
  Player* runner = player();
  if (!runner) return;
  if (runner->IsAttacking()) SpawnHit();
  const bool steal =
      _typeDefense == TypeDefense::Attack || (_typeDefense == TypeDefense::Versus && !_inDefense);
  if (!steal) return;
  SpawnHit();
  if (_typeDefense == TypeDefense::Versus) {
    gameObject().tag = "Opponent";
    With(runner->character, [](Character& body) { body.DefenseVersusSuccess(); });
    _inDefense = true;
    InvokeCallback(kDuelDelay, [this] { _speed = maxSpeed; });
  }
  ShowParent(PointOut(), false);
  ShowParent(PointOutVersus(), false);
  With(_ball, [](engine::Transform& ball) { ball.gameObject().SetActive(false); });
  _speed = 0;
  if (_anim) _anim->SetBool("HoldBall", false);
  With(runner->character, [](Character& body) { body.BlockComplete(); });
}

void Opponent::SpawnHit() const {
  const Player* runner = player();
  if (runner) With(runner->playerFX, [this](PlayerFX& fx) { fx.SpawnHit(transform().position()); });
}

// Hands the body over to the ragdoll's colliders: the animator stops posing it, the root body goes
// kinematic without gravity, and the main collider is lifted out of the way.
void Opponent::DoRagdoll(bool isRagdoll, const glm::vec3& distance, engine::Transform&) {
  _canMove = false;
  _ragdoll = isRagdoll;
  CourtSound::PlayVariant("DeathMan", 10);
  CourtSound::PlayVariant("Punch", 3);
  if (_col)
    if (auto* capsule = _col->GetComponent<engine::CapsuleCollider>())
      capsule->center = kFallenColliderCentre;
  if (engine::Rigidbody* rb = _rb.get()) {
    rb->useGravity = !isRagdoll;
    rb->isKinematic = isRagdoll;
  }
  if (_anim) _anim->SetEnabled(!isRagdoll);
  RagdollBones::Switch(_colRagdoll, isRagdoll, distance, transform().position());
}

void Opponent::Shock() {
  // Steering would overwrite the impulse with its own velocity on the next Update, so it must be
  // off first.
  _canMove = false;
  _stunned = true;
  SpawnHit();
  Trigger("Trip");
  if (const Player* runner = player(); runner && _rb) {
    const glm::vec3 from = runner->transform().position();
    const glm::vec3 away = FlatDirection(from, transform().position());
    // Out of the runner's lane as well, or one dead ahead is run into a moment later.
    const glm::vec3 aside{transform().position().x >= from.x ? 1.0f : -1.0f, 0, 0};
    // For a runner at the origin and an opponent at (0, 0, 5), this gives (25, 0, 10), since equal
    // x counts as the positive side.
    _rb->AddImpulseAtPosition(kShockPush * away + kShockSidePush * aside, transform().position());
  }
  CourtSound::PlayVariant("DeathMan", 10);
  InvokeCallback(kStunSeconds, [this] { Recover(); });
}

void Opponent::Recover() {
  _stunned = false;
  if (_ragdoll) return;  // knocked down while stunned: it stays down
  _canMove = true;
  Trigger(RecoverTrigger());
}

const char* Opponent::RecoverTrigger() const {
  return _typeDefense == TypeDefense::Dribble ? "Start" : "Block";
}

}  // namespace game
