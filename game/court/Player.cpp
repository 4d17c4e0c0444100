/*
 * Holds the player's steering target, action flags and bonuses, and passes changes on to whatever
 * shows them. Capability setters refresh the game menu, action setters drive pets, effects or the
 * menu, and SetBonus calls an apply method that reads the new field. Fields are therefore written
 * before the follow-up call. A missing game, menu, ball or effects object skips only its own part.
 */
#include "game/court/Player.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/MenuGame.h"
#include "game/bonuses/Dog.h"
#include "game/bonuses/Duck.h"
#include "game/bonuses/Turtle.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/Detector.h"
#include "game/court/PlayerFX.h"

namespace game {

namespace {
constexpr float kSteeringPerPixel = 0.003f;
constexpr float kGrowthSeconds = 2;

template <class T>
void ShowObject(const engine::Ref<T>& part, bool shown) {
  VantorBehaviour::With(part, [shown](T& found) { found.gameObject().SetActive(shown); });
}

void ScaleTo(engine::Transform& transform, float scale) {
  engine::TransformTweens::Scale(transform, glm::vec3(scale), kGrowthSeconds)
      .SetEase(engine::EaseType::InOutBounce);
}
}  // namespace

void Player::Reflect(engine::TypeBuilder<Player>& t) {
  t.Field("playerFX", &Player::playerFX)
      .Field("detector", &Player::detector)
      .Field("character", &Player::character)
      .Field("posDog", &Player::posDog)
      .Field("posDuck", &Player::posDuck)
      .Field("posDunk", &Player::posDunk)
      .Field("posTurtle", &Player::posTurtle)
      .Field("ball", &Player::ball)
      .Field("abilityManager", &Player::abilityManager)
      .Field("HairStyle", &Player::HairStyle)
      .Field("JerseyStyle", &Player::JerseyStyle);
}

void Player::Awake() {
  Movable::Awake();
  _rb = GetComponent<engine::Rigidbody>();
}

// The pan has already divided x by the screen factor; the second division here is part of
// the tuned feel (it only cancels out on the reference screen).
void Player::GesturePanDeltaX(float x) {
  Movable::GesturePanDeltaX(x);
  // At a factor of 2, 200 raw pixels arrive as x = 100, and 100 * 0.003 / 2 moves the target by
  // 0.15; at a factor of 1, 100 raw pixels move it by 0.3.
  if (_canMove) _t += x * kSteeringPerPixel / ScreenScaleH();
  // Runs even when steering is off, so the target is held inside the range either way. The range
  // must not be negative, since std::clamp needs its low bound at or below the high one.
  _t = std::clamp(_t, -_rangeMovement, _rangeMovement);
}

void Player::InitProperties() {
  // Going through the setters also switches off the wind effects, updates the pets and brings the
  // menu button back; writing the fields alone would leave those as they were.
  SetIsDribbling(false);
  _isKilling = false;
  _isPassing = false;
  SetIsJumping(false);
  SetIsScoring(false);
  SetIsCharging(false);
  _isPreparingShoot = false;
  SetCanDribble(false);
  SetCanKill(false);
  SetCanPass(false);
  SetCanScore(false);
  SetCanJump(false);
  SetCanShock(false);
  SetCanCharge(false);
}

void Player::UpdateUI() const {
  Game* flow = game();
  if (flow) With(flow->menuGame, [](MenuGame& hud) { hud.UpdateUI(); });
}

void Player::SetCapability(bool& field, bool value) {
  field = value;
  UpdateUI();
}

void Player::SetCanScore(bool value) {
  _canScore = value;
  // Entering the scoring zone takes passing away. Leaving it does not give passing back; that
  // waits for the next SetCanPass.
  if (value) _canPass = false;
  UpdateUI();
}

void Player::SetIsDribbling(bool value) {
  _isDribbling = value;
  Game* flow = game();
  if (flow) With(flow->turtle, [](Turtle& pet) { pet.AnimateTurtle(); });
  PlayerFX* effects = playerFX.get();
  if (!effects) return;
  // With the turtle bonus the tornado stands in for the dribbling wind, and the effect not chosen
  // is left untouched.
  if (_isBasketTurtle)
    PlayerFX::Play(effects->psTornado, value);
  else
    PlayerFX::Show(effects->psDribbleWind, value);
}

void Player::SetIsJumping(bool value) {
  _isJumping = value;
  Game* flow = game();
  if (flow) With(flow->duck, [](Duck& pet) { pet.AnimateDuck(); });
}

void Player::SetIsCharging(bool value) {
  _isCharging = value;
  With(playerFX, [value](PlayerFX& effects) { PlayerFX::Play(effects.psSpeedWind, value); });
}

void Player::SetIsScoring(bool value) {
  _isScoring = value;
  Game* flow = game();
  if (flow) With(flow->menuGame, [value](MenuGame& hud) { ShowObject(hud.bBack, !value); });
}

void Player::SetBonus(bool& field, bool value, void (Player::*apply)()) {
  // An unchanged value stops here, so gaining an active bonus again does not restart its effects
  // or tweens.
  if (field == value) return;
  // Stored before the call because the apply methods take no argument and read the field
  // themselves.
  field = value;
  (this->*apply)();
}

void Player::SetElectricBall() {
  With(ball, [this](Ball& b) { ShowObject(b.ballElectric, _isElectricBall); });
  With(playerFX, [this](PlayerFX& fx) { PlayerFX::Show(fx.electricTrail, _isElectricBall); });
}

void Player::SetFireBall() {
  With(ball, [this](Ball& b) { ShowObject(b.ballFire, _isFireBall); });
  With(playerFX, [this](PlayerFX& fx) { PlayerFX::Show(fx.fireTrail, _isFireBall); });
}

void Player::SetIceBall() {
  With(ball, [this](Ball& b) { ShowObject(b.ballIce, _isIceBall); });
  With(playerFX, [this](PlayerFX& fx) { PlayerFX::Show(fx.iceTrail, _isIceBall); });
}

void Player::SetBasketDog() {
  if (Game* flow = game()) ShowObject(flow->dog, _isBasketDog);
}

void Player::SetBasketDuck() {
  if (Game* flow = game()) ShowObject(flow->duck, _isBasketDuck);
}

void Player::SetBasketTurtle() {
  if (Game* flow = game()) ShowObject(flow->turtle, _isBasketTurtle);
}

void Player::SetGiant() {
  With(CAM, [](Cam& rig) { rig.CamRunner(); });
  const float scale = _isGiant ? 2.0f : 1.0f;
  With(character, [scale](Character& body) {
    // Ends a growth still in progress, so that two scale tweens do not pull the body towards
    // different sizes.
    engine::TweenManager::Of(engine::Engine::Current()).Kill(body.transform(), false);
    ScaleTo(body.transform(), scale);
  });
  With(playerFX, [this](PlayerFX& fx) { PlayerFX::Show(fx.psGiant, _isGiant); });
  With(ball, [scale](Ball& b) {
    // The ball's first child gets the inverse scale, 0.5 for a giant of 2. Where the ball inherits
    // the body's scale the product stays 1, so it keeps its size.
    if (b.transform().childCount() > 0) ScaleTo(b.transform().GetChild(0), 1.0f / scale);
  });
}

}  // namespace game
