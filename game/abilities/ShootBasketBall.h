#pragma once

#include "game/abilities/ScoringMove.h"

namespace game {

// The jump shot: the player stops, faces the hoop, rises and shoots through the gauge.
class ShootBasketBall : public ScoringMove {
  ENGINE_COMPONENT(ShootBasketBall, ScoringMove);

 public:
  static constexpr float kLift = 9;
  static constexpr float kGaugeDelay = 0.2f;

  static void Reflect(engine::TypeBuilder<ShootBasketBall>& t) { ReflectBase(t); }

  void Ability() override;
};

}  // namespace game
