/*
 * Launches the player with an upward impulse and, when the player has the basket duck, starts a
 * routine that suspends the body at the top of the arc. The routine waits for the climb to end,
 * turns gravity off through Hang and turns it on again after kHangSeconds. It carries the attempt
 * it started in and compares it after the waits, because the level may have been restarted
 * meanwhile.
 */
#include "game/abilities/Jump.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Game.h"
#include "game/court/Character.h"
#include "game/court/Player.h"

namespace game {

void Jump::Ability() {
  Player* runner = player();
  if (!runner) return;
  runner->SetIsJumping(true);
  engine::Animator* anim = BodyAnim();
  if (anim && anim->GetBool("HoldBall")) PutBallInHand(false);
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  if (anim) {
    anim->SetInteger("JumpValue", engine::Random::Range(1, kVariants + 1));
    anim->SetTrigger("Jump");
  }
  if (engine::Rigidbody* rb = runner->Rb())
    rb->AddImpulseAtPosition(glm::vec3(0, kLift, 0), transform().position());
  if (runner->IsBasketDuck()) StartRoutine(HangAtTheTop(GAME ? GAME->attempt() : 0));
}

engine::Routine Jump::HangAtTheTop(int attempt) {
  // Without this frame Falling could still read the standing body's vertical speed of 0 and take
  // the ground for the apex.
  co_await engine::NextFrame();  // the lift reaches the body at the next step
  co_await engine::WaitUntil([this] { return Falling(); });
  if (!Game::IsAttempt(attempt)) co_return;
  Hang(true);
  co_await engine::WaitForSeconds(kHangSeconds);
  if (Game::IsAttempt(attempt)) Hang(false);
}

bool Jump::Falling() const {
  const Player* runner = player();
  const engine::Rigidbody* rb = runner ? runner->Rb() : nullptr;
  // A missing player or body counts as falling, so the wait ends; Hang then finds no body and
  // returns.
  return !rb || rb->velocity().y <= 0;
}

// Held at the apex: no gravity and no vertical speed, so it neither climbs nor sinks.
void Jump::Hang(bool on) const {
  Player* runner = player();
  engine::Rigidbody* rb = runner ? runner->Rb() : nullptr;
  if (!rb) return;
  rb->useGravity = !on;
  if (on) {
    const glm::vec3 v = rb->velocity();
    rb->SetVelocity({v.x, 0, v.z});
  }
}

const std::string& Jump::ButtonSprite(const Player& runner) const {
  return runner.IsBasketDuck() ? duckJump : sprite;
}

}  // namespace game
