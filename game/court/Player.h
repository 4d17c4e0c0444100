/*
 * Holds the player's state as plain flags and numbers behind getters and setters. Capabilities say
 * what the player may do, activities what it is doing, and bonuses what it carries. Most
 * capability getters combine the stored flag with the current activities, so what a caller reads
 * can differ from what was last set. Capability and bonus setters mostly go through two shared
 * helpers, while simple values are written directly.
 */
#pragma once

#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "game/court/Movable.h"

namespace game {

// Forward declarations are enough for the references below. A source file that calls into one of
// these parts includes its header as well, as Out.cpp does for Character.
class PlayerFX;
class Detector;
class Character;
class Ball;
class AbilityManager;

// The user's player as the rest of the game sees it: references to its parts, the steering
// target `t`, speed, life and the capability, activity and bonus flags. Setters carry the
// visible consequences of a change.
class Player : public Movable {
 public:
  engine::Ref<PlayerFX> playerFX;
  engine::Ref<Detector> detector;
  engine::Ref<Character> character;
  engine::Ref<engine::Transform> posDog;
  engine::Ref<engine::Transform> posDuck;
  engine::Ref<engine::Transform> posDunk;
  engine::Ref<engine::Transform> posTurtle;
  engine::Ref<Ball> ball;
  engine::Ref<AbilityManager> abilityManager;
  std::vector<engine::Ref<engine::GameObject>> HairStyle;
  std::vector<engine::Ref<engine::GameObject>> JerseyStyle;

  static void Reflect(engine::TypeBuilder<Player>& t);

  void Awake() override;
  void GesturePanDeltaX(float x) override;

  // Returns the activities and capabilities to rest; the shock, bonuses, life, speed and `t`
  // stay.
  void InitProperties();

  float t() const { return _t; }
  // Stored as given, with no clamping here; a caller that needs a range must keep to it.
  void SetT(float value) { _t = value; }
  int life() const { return _life; }
  // A plain write: no limit is applied and nothing reacts to zero here. Character carries the life
  // rules.
  void SetLife(int value) { _life = value; }
  float Speed() const { return _speed; }
  void SetSpeed(float value) { _speed = value; }
  // Borrowed pointer, null when the reference is empty; callers must not delete it.
  engine::Rigidbody* Rb() const { return _rb.get(); }

  // Unlike most of the capabilities below, this is the bare flag: no activity masks it.
  bool CanMove() const { return _canMove; }
  void SetCanMove(bool value) { _canMove = value; }
  // An activity hides the capability without clearing it. With _canDribble true, a pass makes this
  // false, and it reads true again once the pass ends, with no new call to the setter.
  bool CanDribble() const { return _canDribble && !IsDoingSomething(); }
  void SetCanDribble(bool value) { SetCapability(_canDribble, value); }
  bool CanKill() const { return _canKill && !IsDoingSomething(); }
  void SetCanKill(bool value) { SetCapability(_canKill, value); }
  bool CanPass() const { return _canPass && !IsDoingSomething(); }
  void SetCanPass(bool value) { SetCapability(_canPass, value); }
  // Looser than the other capabilities: killing, passing and dribbling do not prevent a jump,
  // while a jump already under way does.
  bool CanJump() const { return _canJump && !_isScoring && !_isJumping && !_isShock; }
  void SetCanJump(bool value) { SetCapability(_canJump, value); }
  bool CanScore() const { return _canScore && !IsDoingSomething(); }
  // Entering the scoring zone takes the pass away until an ally is seen again.
  void SetCanScore(bool value);
  bool CanCharge() const { return _canCharge && !IsDoingSomething(); }
  void SetCanCharge(bool value) { SetCapability(_canCharge, value); }
  bool CanShock() const { return _canShock && !IsDoingSomething(); }
  void SetCanShock(bool value) { SetCapability(_canShock, value); }

  // Jumping, charging and preparing a shot are left out on purpose of the capability getters: a
  // player in the air can still pass or score. Adding one here would switch off every capability
  // that tests this.
  bool IsDoingSomething() const {
    return _isKilling || _isPassing || _isDribbling || _isScoring || _isShock;
  }
  // A different set from IsDoingSomething: jumping and charging count, killing and shock do not.
  // With only _isJumping set, this is true and IsDoingSomething is false.
  bool IsAttacking() const {
    return _isScoring || _isDribbling || _isPassing || _isJumping || _isCharging;
  }

  bool IsDribbling() const { return _isDribbling; }
  void SetIsDribbling(bool value);
  bool IsKilling() const { return _isKilling; }
  void SetIsKilling(bool value) { _isKilling = value; }
  bool IsPassing() const { return _isPassing; }
  void SetIsPassing(bool value) { _isPassing = value; }
  bool IsScoring() const { return _isScoring; }
  void SetIsScoring(bool value);
  bool IsJumping() const { return _isJumping; }
  void SetIsJumping(bool value);
  bool IsCharging() const { return _isCharging; }
  void SetIsCharging(bool value);
  bool IsPreparingShoot() const { return _isPreparingShoot; }
  void SetIsPreparingShoot(bool value) { _isPreparingShoot = value; }
  bool IsShock() const { return _isShock; }
  void SetIsShock(bool value) { _isShock = value; }

  bool IsElectricBall() const { return _isElectricBall; }
  // The flag goes by reference together with the member function for its visible side, so one
  // helper serves all seven bonuses.
  void SetIsElectricBall(bool value) { SetBonus(_isElectricBall, value, &Player::SetElectricBall); }
  bool IsFireBall() const { return _isFireBall; }
  void SetIsFireBall(bool value) { SetBonus(_isFireBall, value, &Player::SetFireBall); }
  bool IsIceBall() const { return _isIceBall; }
  void SetIsIceBall(bool value) { SetBonus(_isIceBall, value, &Player::SetIceBall); }
  bool IsBasketDog() const { return _isBasketDog; }
  void SetIsBasketDog(bool value) { SetBonus(_isBasketDog, value, &Player::SetBasketDog); }
  bool IsBasketDuck() const { return _isBasketDuck; }
  void SetIsBasketDuck(bool value) { SetBonus(_isBasketDuck, value, &Player::SetBasketDuck); }
  bool IsBasketTurtle() const { return _isBasketTurtle; }
  void SetIsBasketTurtle(bool value) { SetBonus(_isBasketTurtle, value, &Player::SetBasketTurtle); }
  bool IsGiant() const { return _isGiant; }
  void SetIsGiant(bool value) { SetBonus(_isGiant, value, &Player::SetGiant); }

  // Every flag by its property name, for tools that show the player's state.
  template <class Visit>
  void VisitFlags(Visit&& visit) const;

 private:
  // `field` must be one of this object's own flags. CanMove bypasses this helper.
  void SetCapability(bool& field, bool value);
  void SetBonus(bool& field, bool value, void (Player::*apply)());
  void UpdateUI() const;
  void SetElectricBall();
  void SetFireBall();
  void SetIceBall();
  void SetGiant();
  void SetBasketDog();
  void SetBasketDuck();
  void SetBasketTurtle();

  float _t = 0;
  engine::Ref<engine::Rigidbody> _rb;
  float _rangeMovement = 5;
  float _speed = 0;
  int _life = 3;
  // Every capability and activity starts false, so each ability has to be granted through its
  // setter first.
  bool _canMove = false;
  bool _canDribble = false;
  bool _canKill = false;
  bool _canPass = false;
  bool _canJump = false;
  bool _canScore = false;
  bool _canCharge = false;
  bool _canShock = false;
  bool _isDribbling = false;
  bool _isKilling = false;
  bool _isPassing = false;
  bool _isScoring = false;
  bool _isJumping = false;
  bool _isCharging = false;
  bool _isPreparingShoot = false;
  bool _isShock = false;
  bool _isElectricBall = false;
  bool _isFireBall = false;
  bool _isIceBall = false;
  bool _isBasketDog = false;
  bool _isBasketDuck = false;
  bool _isBasketTurtle = false;
  bool _isGiant = false;
};

// Calls `visit` with a name and a bool for each entry, in a fixed order. The body stays in the
// header because each caller instantiates it with its own visitor type. A new flag has to be added
// here by hand.
template <class Visit>
void Player::VisitFlags(Visit&& visit) const {
  // The capabilities go through their getters and so show the effective value: during a shock,
  // CanPass is reported false even when _canPass is true.
  visit("CanMove", CanMove());
  visit("CanDribble", CanDribble());
  visit("CanKill", CanKill());
  visit("CanPass", CanPass());
  visit("CanJump", CanJump());
  visit("CanScore", CanScore());
  visit("CanCharge", CanCharge());
  visit("CanShock", CanShock());
  visit("IsDribbling", _isDribbling);
  visit("IsKilling", _isKilling);
  visit("IsPassing", _isPassing);
  visit("IsScoring", _isScoring);
  visit("IsJumping", _isJumping);
  visit("IsCharging", _isCharging);
  visit("IsPreparingShoot", _isPreparingShoot);
  visit("IsShock", _isShock);
  visit("IsElectricBall", _isElectricBall);
  visit("IsFireBall", _isFireBall);
  visit("IsIceBall", _isIceBall);
  visit("IsBasketDog", _isBasketDog);
  visit("IsBasketDuck", _isBasketDuck);
  visit("IsBasketTurtle", _isBasketTurtle);
  visit("IsGiant", _isGiant);
  // These two have no field of their own; they are worked out from the activities at the moment of
  // the visit.
  visit("IsDoingSomething", IsDoingSomething());
  visit("IsAttacking", IsAttacking());
}

}  // namespace game
