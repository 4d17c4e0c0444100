/*
 * Moves the ball between the hand, a shot's flight and free physics, and settles what a shot leads
 * to. ThrowBall tweens the held ball and ends in HoopTime, which releases it and goes on to Score
 * or Miss; EnterHoop joins at HoopTime without a flight. Both outcomes wait a second before
 * reporting to the game, the free-throw series or the player's body. The knock-out flight is
 * separate: AttackOpponent stores a target, Character's Update calls ChargeOpponent and later
 * BackToPlayer, and TouchOpponent marks the change between them.
 */
#include "game/court/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/court/Character.h"
#include "game/court/CourtSound.h"
#include "game/court/ExplosionDetector.h"
#include "game/court/HitPunch.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"
#include "game/minigames/FreeThrow.h"
#include "game/minigames/UIScoring.h"

namespace game {

namespace {
constexpr float kFlightSeconds = 1;
constexpr float kJumpPower = 3;
constexpr float kAfterDropSeconds = 1;
constexpr float kChargeSpeed = 30;
constexpr float kReturnSpeed = 15;
const glm::vec3 kUp{0, 1, 0};
constexpr float kConfettiSeconds = 2;
// A score's confetti lasts longer than the next score takes: a free-throw series shows two.
constexpr std::size_t kConfettiCopies = 2;
// Made once: the name is too long for a string's own room, and a score must not allocate.
const std::string kCrowdCheer = "PublicEnjoyLittle";

engine::Collider* BodyCollider(const Player* runner) {
  return runner && runner->character ? runner->character->col.get() : nullptr;
}
}  // namespace

void Ball::Reflect(engine::TypeBuilder<Ball>& t) {
  t.Field("NetHoop", &Ball::NetHoop)
      .Field("Confetti", &Ball::Confetti)
      .Field("ballElectric", &Ball::ballElectric)
      .Field("ballFire", &Ball::ballFire)
      .Field("ballIce", &Ball::ballIce)
      .Field("col", &Ball::col)
      .Field("_explosionDetector", &Ball::_explosionDetector);
}

void Ball::Awake() {
  VantorBehaviour::Awake();
  _trail = GetComponentInChildren<engine::TrailRenderer>(true);
  _rb = GetComponent<engine::Rigidbody>();
  _col = GetComponent<engine::Collider>();
}

// Keeps a position that is up to about a tenth of a second old, so Miss can tell which way the
// ball was travelling even though a tween, not the rigidbody, moved it.
void Ball::Update() {
  const float now = engine::Time::time();
  if (now <= _lastSaved + _delaySave) return;
  _lastSaved = now;
  _lastPosition = transform().position();
}

glm::vec3 Ball::HoopPoint() const {
  const Player* runner = player();
  const glm::vec3 dunk =
      runner && runner->posDunk ? runner->posDunk->position() : glm::vec3(0, 0, 0);
  // A posDunk at (0, 2, 40) gives (0, 3, 41.25). Without a player the same offset is applied to
  // the origin.
  return dunk + glm::vec3(0, 0, 1.25f) + kUp;
}

// The collider is switched on before the pair with the body is ignored: a switched-off
// collider is not in the physics world, and ignoring it would be lost.
void Ball::InitBall(bool releaseBall) {
  // Holding also brings back a ball that was hidden; releasing leaves the active state alone.
  if (!releaseBall) gameObject().SetActive(true);
  if (_col) _col->SetEnabled(releaseBall);
  if (_rb) {
    _rb->isKinematic = !releaseBall;
    _rb->useGravity = releaseBall;
  }
  if (!releaseBall) return;
  engine::Collider* body = BodyCollider(player());
  if (_col && body) engine::Physics::IgnoreCollision(*_col, *body, true);
  // A released ball leaves the hand's hierarchy, otherwise it would keep moving with the player's
  // animation.
  if (GAME) transform().SetParent(&GAME->transform());
}

void Ball::ThrowBall(engine::Transform* target) {
  const glm::vec3 hoop = HoopPoint();
  const glm::vec3 end = target ? target->position() : hoop;
  // The outcome is settled at the throw, not on arrival. A target 1.5 from the hoop point scores,
  // one exactly 2 away misses because the comparison is strict.
  const bool inTheHoop = !target || glm::distance(hoop, end) < kHitDistance;
  ActiveTrail(true);
  CourtSound::PlayVariant("ShootMan", 5);
  CourtSound::Play("Launch");
  if (GAME) transform().SetParent(&GAME->transform());
  const Player* runner = player();
  if (runner && runner->character && runner->character->ChildBall)
    engine::TransformTweens::RotateLocal(*runner->character->ChildBall, {0, 0, 720}, kFlightSeconds,
                                         engine::RotateMode::FullAngle);
  // The ball stays kinematic during the flight, so the tween alone moves it, in the fixed pass.
  // HoopTime runs when it lands and gets the outcome captured here.
  engine::TransformTweens::Jump(transform(), {.end = end, .power = kJumpPower, .jumps = 1},
                                kFlightSeconds)
      .SetEase(engine::EaseType::Linear)
      .SetUpdate(engine::TweenPass::Fixed)
      .OnComplete([this, inTheHoop] { HoopTime(inTheHoop); });
}

// The dunk's way in: it counts as a score with no distance test. Setting t to 0 makes the steering
// ease the player to x = 0.
void Ball::EnterHoop() {
  if (Player* runner = player()) runner->SetT(0);
  CourtSound::PlayVariant("ShootMan", 5);
  CourtSound::Play("NiceShot");
  HoopTime(true);
}

void Ball::HoopTime(bool inTheHoop) {
  ActiveTrail(false);
  // The release has to come before the outcome, because both branches push the rigidbody and a
  // kinematic one ignores impulses.
  InitBall(true);
  if (inTheHoop)
    Score(HoopPoint());
  else
    Miss();
}

void Ball::Score(const glm::vec3& hoop) {
  CourtSound::Play("Hoop", 1, false);
  CourtSound::Play(kCrowdCheer);
  // A perfect shot gets the punch and other scores get the camera shake, never both.
  if (PerfectShot())
    HitPunch::Play(9, 0.35f);
  else
    With(CAM, [](Cam& rig) { rig.CamShake(5, 0.3f); });
  ThrowConfetti();
  PopNet();
  // The ball is first drawn onto the hoop point. Clearing its velocity there and pushing it
  // straight down makes it drop through the net whatever direction it came from.
  engine::TransformTweens::Move(transform(), hoop, 0.05f).OnComplete([this] {
    if (_rb) {
      _rb->SetVelocity({0, 0, 0});
      _rb->AddImpulseAtPosition({0, -10, 0}, transform().position());
    }
    InvokeInLevel(kAfterDropSeconds, [this] { CheckIfWin(); });
  });
}

void Ball::ThrowConfetti() {
  engine::ParticleSystem* confetti = Confetti.get();
  if (!confetti) return;
  // The copy hangs under the level's object and can go with it inside the two seconds, so the
  // callback captures a Ref and not a raw pointer.
  const engine::Ref<engine::ParticleSystem> shown(
      _confettiCopies.Show(*confetti, level(), transform().position()));
  InvokeCallback(kConfettiSeconds, [shown] { engine::ParticlePool::Hide(shown); });
}

// Call this for each new level before play: the copies sit under that level's object and do not
// outlast it.
void Ball::PrepareEffects(engine::GameObject& level) {
  if (const engine::ParticleSystem* confetti = Confetti.get())
    _confettiCopies.Fill(*confetti, &level, kConfettiCopies);
  With(_explosionDetector, [&level](ExplosionDetector& blast) { blast.PrepareBlasts(level); });
}

void Ball::PopNet() {
  engine::Transform* net = NetHoop.get();
  if (!net) return;
  // The net stretches to twice its height in 0.1 s, and the second tween starts only when the
  // first is done, so the two never fight over the scale.
  engine::TransformTweens::Scale(*net, {1.17f, 2, 1.17f}, 0.1f).OnComplete([net] {
    engine::TransformTweens::Scale(*net, {1, 1, 1}, 0.3f);
  });
}

void Ball::Miss() {
  const glm::vec3 now = transform().position();
  const glm::vec3 flight = now - _lastPosition;
  // If the ball has not moved since the last sample there is no direction, and normalizing a zero
  // vector would give NaN; the impulse is then zero.
  const glm::vec3 direction = glm::length(flight) > 0 ? glm::normalize(flight) : glm::vec3(0, 0, 0);
  if (_rb) _rb->AddImpulseAtPosition(direction * 10.0f, now);
  // Looked up now but read through the Ref a second later. A free-throw series records the miss,
  // while on other maps the player collapses.
  _freeThrow = MapFreeThrow();
  InvokeInLevel(kAfterDropSeconds, [this] {
    if (FreeThrow* series = _freeThrow.get()) {
      series->UpdateScore(false);
    } else if (Player* runner = player()) {
      With(runner->character, [](Character& body) { body.DoRagdoll(true, {0, -1, 0}); });
    }
  });
}

FreeThrow* Ball::MapFreeThrow() const {
  const Game* flow = game();
  return flow && flow->map ? flow->map->GetComponentInChildren<FreeThrow>(true) : nullptr;
}

void Ball::CheckIfWin() {
  Game* flow = game();
  if (!flow) return;
  // Outside free throws one score wins the level. In a series the FreeThrow object is told of the
  // hit and this method does not call Win.
  if (!flow->map || flow->map->minigame != Map::TypeGame::FreeThrow) {
    flow->Win();
    return;
  }
  _freeThrow = MapFreeThrow();
  With(_freeThrow, [](FreeThrow& series) { series.UpdateScore(true); });
}

// This only frees the ball and stores the target. The flight itself needs launchToKill, which is
// what makes Character's Update call ChargeOpponent.
void Ball::AttackOpponent(engine::Transform& tr) {
  InitBall(true);
  _posTarget = tr;
}

void Ball::ChargeOpponent() {
  if (!_rb || !_posTarget) return;
  const glm::vec3 to = _posTarget->position() + kUp - transform().position();
  // Set afresh on every call, so the ball follows a moving target at a constant speed of 30,
  // aiming one unit above its origin.
  if (glm::length(to) > 0) _rb->SetVelocity(glm::normalize(to) * kChargeSpeed);
}

bool Ball::PerfectShot() const {
  const Game* flow = game();
  const MenuGame* hud = flow ? flow->menuGame.get() : nullptr;
  const UIScoring* gauge = hud ? hud->uiScoring.get() : nullptr;
  // The gauge's last grade is ignored on free-throw maps, so scores there get the shake.
  const bool freeThrow = flow && flow->map && flow->map->minigame == Map::TypeGame::FreeThrow;
  return gauge && !freeThrow && gauge->lastQuality() == QualityShoot::Perfect;
}

void Ball::TouchOpponent() {
  HitPunch::Play(8, 0.25f);
  ActiveTrail(false);
  const glm::vec3 at = transform().position();
  if (_rb) _rb->AddImpulseAtPosition({0, 4, 0}, at);
  Player* runner = player();
  // The target's position is used here, so _posTarget may be cleared only further down.
  if (runner && _posTarget)
    With(runner->playerFX, [this](PlayerFX& fx) { fx.SpawnHit(_posTarget->position()); });
  engine::Collider* body = BodyCollider(runner);
  // The release made the ball ignore the player's body. Contact has to count again, since touching
  // the body is how Character recovers the ball.
  if (_col && body) engine::Physics::IgnoreCollision(*_col, *body, false);
  // Ends the homing; while the player is still killing, Character's Update now steers the ball
  // back instead.
  launchToKill = false;
  if (_rb) _rb->useGravity = true;
  _posTarget = nullptr;
  if (!runner) return;
  With(_explosionDetector, [runner](ExplosionDetector& blast) {
    if (runner->IsElectricBall()) blast.ExplosionElectric();
    if (runner->IsFireBall()) blast.ExplosionFire();
    if (runner->IsIceBall()) blast.ExplosionIce();
  });
}

void Ball::BackToPlayer() {
  const Player* runner = player();
  if (!_rb || !runner || !runner->character || !runner->character->HandRight) return;
  const glm::vec3 to = runner->character->HandRight->position() + kUp - transform().position();
  if (glm::length(to) <= 0) return;
  const glm::vec3 d = glm::normalize(to);
  // Only x and z are steered and gravity keeps the vertical speed. The direction is normalized in
  // 3D, so height slows the approach: an offset of (0, 3, 4) gives z = 0.8 * 15 = 12.
  _rb->SetVelocity({d.x * kReturnSpeed, _rb->velocity().y, d.z * kReturnSpeed});
}

void Ball::OnHandPlayer() {
  const Player* runner = player();
  const Character* body = runner ? runner->character.get() : nullptr;
  if (!body || !body->posBall) return;
  const engine::Transform& hand = *body->posBall;
  // Position and scale go on the ball itself, but rotation goes on the ChildBall model inside it.
  transform().SetPosition(hand.position());
  if (body->ChildBall) body->ChildBall->SetLocalRotation(hand.localRotation());
  transform().SetLocalScale(hand.localScale());
}

void Ball::ActiveTrail(bool isActive) {
  if (_trail) _trail->emitting = isActive;
}

}  // namespace game
