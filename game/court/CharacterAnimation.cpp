/*
 * Turns named events in the body's animation clips into game actions. Awake registers one handler
 * per event name and keeps the tokens; OnDestroy gives them back. In between, the clips decide the
 * timing: ball events go through the player to the ball, sound events go to CourtSound, and time
 * events go to the game through SetTimeScale.
 */
#include "game/court/CharacterAnimation.h"

#include "engine/core/GameObject.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"
#include "game/court/Ball.h"
#include "game/court/CourtSound.h"
#include "game/court/Detector.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"
#include "game/menus/UISkin.h"

namespace game {

void CharacterAnimation::Awake() {
  VantorBehaviour::Awake();
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  // Kept only once found, so an object without an animator registers nothing and has nothing to
  // undo in OnDestroy.
  _animator = animator;
  Listen(*animator, "BallHoop", &CharacterAnimation::BallHoop);
  Listen(*animator, "ShootBall", &CharacterAnimation::ShootBall);
  Listen(*animator, "SoundFootstep", &CharacterAnimation::SoundFootstep);
  Listen(*animator, "SoundBasketBall", &CharacterAnimation::SoundBasketBall);
  Listen(*animator, "WhooshDunk", &CharacterAnimation::WhooshDunk);
  Listen(*animator, "SlowMotion", &CharacterAnimation::SlowMotion);
  Listen(*animator, "SlowMotion2", &CharacterAnimation::SlowMotion2);
  Listen(*animator, "NormalMotion", &CharacterAnimation::NormalMotion);
  Listen(*animator, "Shock", &CharacterAnimation::Shock);
}

void CharacterAnimation::OnDestroy() {
  // The handlers capture this object, so they must leave the animator before it is gone.
  if (engine::Animator* animator = _animator.get())
    for (auto token : _tokens) animator->RemoveEventHandler(token);
  VantorBehaviour::OnDestroy();
}

void CharacterAnimation::Listen(engine::Animator& animator, std::string_view name,
                                void (CharacterAnimation::*handler)()) {
  _tokens.push_back(animator.AddEventHandler(
      name, [this, handler](const engine::AnimationEvent&) { (this->*handler)(); }));
}

void CharacterAnimation::SetTimeScale(float scale) const {
  With(GAME, [scale](Game& flow) { flow.SlowMotion(scale); });
}

void CharacterAnimation::BallHoop() {
  if (Player* runner = player()) With(runner->ball, [](Ball& ball) { ball.EnterHoop(); });
  // Runs even without a player or ball, so a slowdown begun earlier in the clip ends here in every
  // case.
  SetTimeScale(1);
}

void CharacterAnimation::ShootBall() {
  if (Player* runner = player()) With(runner->ball, [](Ball& ball) { ball.ThrowBall(); });
  SetTimeScale(1);
}

void CharacterAnimation::SoundFootstep() {
  CourtSound::PlayVariant("Footstep_Concrete", 4, 0.1f);
}

void CharacterAnimation::SoundBasketBall() {
  const Game* flow = game();
  // Silent while the skin menu is active. A missing game or menu counts as inactive, and the sound
  // plays.
  if (flow && flow->menuSkin && flow->menuSkin->gameObject().activeSelf()) return;
  CourtSound::PlayVariant("BasketBall", 5, 0.4f);
}

void CharacterAnimation::WhooshDunk() {
  CourtSound::PlayVariant("Whoosh", 2);
}

void CharacterAnimation::SlowMotion() {
  SetTimeScale(0.02f);
}
void CharacterAnimation::SlowMotion2() {
  SetTimeScale(0.2f);
}
void CharacterAnimation::NormalMotion() {
  SetTimeScale(1);
}

void CharacterAnimation::Shock() {
  Player* runner = player();
  if (!runner) return;
  With(runner->playerFX, [](PlayerFX& fx) { PlayerFX::Show(fx.psNova, true); });
  With(CAM, [](Cam& rig) { rig.CamShake(7, 0.2f); });
  CourtSound::Play("ImpactWood", 1, false);
  // The sensor's whole opponent list goes in, and NearCharacterShock narrows it to those closer
  // than kShockRange.
  With(runner->detector, [](Detector& sensor) { sensor.NearCharacterShock(sensor.PosOpponent); });
}

}  // namespace game
