#pragma once

#include "game/abilities/ScoringMove.h"

namespace game {

// The flying dunk: the player soars to the rim in one of five variants through the gauge.
class SuperDunk : public ScoringMove {
  ENGINE_COMPONENT(SuperDunk, ScoringMove);

 public:
  static constexpr float kGaugeDelay = 0.5f;
  static constexpr float kFlight = 1.2f;
  static constexpr float kSettle = 0.5f;
  static constexpr int kVariants = 5;
  // The variant that swings wide and high before coming down on the rim.
  static constexpr int kWideVariant = 2;

  static void Reflect(engine::TypeBuilder<SuperDunk>& t) { ReflectBase(t); }

  void Ability() override;

 private:
  void TakeOff();
};

}  // namespace game
