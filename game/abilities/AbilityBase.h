#pragma once

#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "game/abilities/AbilityType.h"
#include "game/core/VantorBehaviour.h"

namespace engine {
class Animator;
}

namespace game {

class Player;

// One of the player's moves: an identity, an icon, a cooldown that blocks re-triggering and
// an unlock state. Subclasses implement Ability, the move itself.
class AbilityBase : public VantorBehaviour {
 public:
  engine::Event<float> OnAbilityUse;
  bool startingAbility = false;
  AbilityType abilityType = AbilityType::PassAlly;
  std::string sprite;
  float cooldownTime = 1;
  float unlockPercentage = 0.1f;
  bool isUnlocked = false;

  // The base fields, for every subclass's Reflect.
  template <class T>
  static void ReflectBase(engine::TypeBuilder<T>& t) {
    t.Field("startingAbility", &T::startingAbility)
        .Field("abilityType", &T::abilityType)
        .Field("sprite", &T::sprite)
        .Field("cooldownTime", &T::cooldownTime)
        .Field("unlockPercentage", &T::unlockPercentage)
        .Field("isUnlocked", &T::isUnlocked);
  }

  // Fires the move unless it is cooling down; the capability flags are the buttons' concern.
  void TriggerAbility();
  // The move at once, without looking at or starting the cooldown.
  virtual void Ability() = 0;
  // The icon the HUD button shows now: `sprite`, or a variant for a bonus the player has.
  // AbilityButton asks on every refresh of the HUD; it only reads.
  virtual const std::string& ButtonSprite(const Player& /*runner*/) const { return sprite; }

  bool canUse() const { return _canUse; }

 protected:
  // The ball parented to the body's right hand in the pose every throw starts from.
  void PutBallInHand(bool resetRotation) const;
  // The player's body animator, or null.
  engine::Animator* BodyAnim() const;
  // The sounds of a ball leaving the hands.
  static void PlayThrowSounds();

 private:
  void StartCooldown();
  engine::Routine Cooldown(float seconds);

  bool _canUse = true;
};

}  // namespace game
