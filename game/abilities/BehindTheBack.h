#pragma once

#include "game/abilities/AbilityBase.h"

namespace game {

// A brief check-step, then a sprint past the defender.
class BehindTheBack : public AbilityBase {
  ENGINE_COMPONENT(BehindTheBack, AbilityBase);

 public:
  static constexpr float kCheck = 0.3f;
  static constexpr float kSprint = 0.75f;
  static constexpr float kCheckSpeed = 1;
  static constexpr float kSprintSpeed = 10;
  static constexpr float kRunSpeed = 5;

  static void Reflect(engine::TypeBuilder<BehindTheBack>& t) { ReflectBase(t); }

  void Ability() override;

 private:
  void Sprint(bool on);
};

}  // namespace game
