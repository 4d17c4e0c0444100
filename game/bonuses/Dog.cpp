/*
 * Steers the dog on each physics step while the game is in Playing, towards a nearby opponent when
 * a hunt is allowed and otherwise to the player's dog point. Touching an opponent records the
 * time, which suspends hunting for the cooldown and sends the dog back. Game state changes,
 * listened to only while the component is enabled, reset its pose and trigger its win or lose
 * animation.
 */
#include "game/bonuses/Dog.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/court/CourtSound.h"
#include "game/court/Detector.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"

namespace game {

void Dog::Reflect(engine::TypeBuilder<Dog>& t) {
  t.Field("anim", &Dog::anim)
      .Field("positionInit", &Dog::positionInit)
      .Field("dogTransform", &Dog::dogTransform);
}

void Dog::OnEnable() {
  if (Game* flow = game()) {
    _listenedGame = flow;
    _stateListener = flow->onStateChange().Add([this](Game::States s) { EventWolf(s); });
  }
}

void Dog::OnDisable() {
  // Removal goes to the game stored on enabling, which keeps repeated enabling from stacking up
  // listeners.
  With(_listenedGame, [this](Game& flow) { flow.onStateChange().Remove(_stateListener); });
  _listenedGame = nullptr;
}

void Dog::FixedUpdate() {
  const Game* flow = game();
  Player* runner = player();
  engine::Transform* model = dogTransform.get();
  if (!flow || flow->state() != Game::States::Playing || !runner || !model) {
    With(anim, [](engine::Animator& a) { a.SetBool(isRunningAnimation, false); });
    return;
  }
  With(anim, [](engine::Animator& a) { a.SetBool(isRunningAnimation, true); });
  // The prey is chosen afresh on each step, before the target and speed that depend on it.
  ClosestOpponent();
  engine::Transform* target = _opponent ? _opponent.get() : runner->posDog.get();
  if (!target) return;
  _pos = target->position();
  speed = _opponent ? kHuntSpeed : kFollowSpeed;
  // The target is flattened to floor height so that the dog does not chase a jumping player or
  // opponent into the air.
  _pos.y = 0;
  // Within one unit of the target the dog slows down with the distance left.
  const float f = std::clamp(glm::distance(_pos, model->position()), 0.0f, 1.0f);
  // The model must turn before the move, since its forward direction sets the path. With 0.4 units
  // left at follow speed, the step is scaled to 0.4 * 10 = 4 units per second; from one unit
  // outwards it is the full 10.
  model->LookAt(_pos);
  transform().Translate(model->forward() * f * speed * engine::Time::fixedDeltaTime());
}

void Dog::ClosestOpponent() {
  const Player* runner = player();
  // `cadence` holds the time of the last bite: after one at 10 seconds, hunting resumes once the
  // clock passes 12. Its starting value of 1 holds off the first hunt until after 3 seconds.
  if (runner && runner->CanKill() && engine::Time::time() > cadence + cooldown) {
    const Detector* sensor = runner->detector.get();
    engine::Transform* nearest = sensor ? sensor->NearCharacter(sensor->PosOpponent) : nullptr;
    // One howl as a hunt begins, not one for every step spent looking.
    if (!_opponent && nearest) CourtSound::PlayVariant("Wolf", 3);
    _opponent = nearest;
    // The faster animation belongs to being ready to hunt and plays even when no opponent was
    // found.
    With(anim, [](engine::Animator& a) { a.SetFloat(speedAnimation, 1.5f); });
    return;
  }
  _opponent = nullptr;
  With(anim, [](engine::Animator& a) { a.SetFloat(speedAnimation, 1.0f); });
}

void Dog::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.tag != "Opponent") return;
  With(anim, [](engine::Animator& a) { a.SetTrigger(attackAnimation); });
  // The shared hit effect rises one unit above the point it is given; the bite shows at the
  // contact itself.
  if (const Player* runner = player())
    With(runner->playerFX,
         [&collision](PlayerFX& fx) { fx.SpawnHit(collision.point - glm::vec3(0, 1, 0)); });
  // Contact during the cooldown restarts it as well, and the next step drops the current prey.
  cadence = engine::Time::time();
}

void Dog::EventWolf(Game::States states) {
  engine::Transform* model = dogTransform.get();
  switch (states) {
    case Game::States::Home:
      if (model) {
        model->SetPosition(positionInit);
        // GLM takes w first, so this is the identity rotation.
        model->SetRotation(glm::quat(1, 0, 0, 0));
      }
      With(anim, [](engine::Animator& a) { a.Rebind(); });
      break;
    case Game::States::Playing:
      With(anim, [](engine::Animator& a) { a.SetBool(isRunningAnimation, true); });
      break;
    case Game::States::Lose:
    case Game::States::Win:
      // After a level only the rotation is reset; the dog stays where it finished.
      if (model) model->SetRotation(glm::quat(1, 0, 0, 0));
      With(anim, [states](engine::Animator& a) {
        a.SetTrigger(states == Game::States::Win ? win : lose);
      });
      break;
    case Game::States::None:
      break;
    case Game::States::Skin:
      // Returning here skips the sleep below, so opening the skin screen leaves the dog's body
      // untouched.
      return;
  }
  Sleep();
}

void Dog::Sleep() {
  if (auto* body = GetComponent<engine::Rigidbody>()) body->Sleep();
}

}  // namespace game
