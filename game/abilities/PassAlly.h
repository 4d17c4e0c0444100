#pragma once

#include "game/abilities/AbilityBase.h"

namespace game {

// Lobs the ball to the nearest ally in range and swaps places with that ally.
class PassAlly : public AbilityBase {
  ENGINE_COMPONENT(PassAlly, AbilityBase);

 public:
  static constexpr float kWindUp = 0.3f;
  static constexpr float kFlight = 1;

  static void Reflect(engine::TypeBuilder<PassAlly>& t) { ReflectBase(t); }

  void Ability() override;

 private:
  void Throw(engine::Transform& target);
  void Catch(engine::Transform& target);
};

}  // namespace game
