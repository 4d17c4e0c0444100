#pragma once

#include "game/abilities/AbilityBase.h"

namespace game {

// A move that ends at the hoop: the game drops into deep slow motion and the timing gauge
// grades the shot.
class ScoringMove : public AbilityBase {
 public:
  static constexpr float kShotSlowMotion = 0.02f;

 protected:
  // Slow motion, and the HUD's gauge started and shown.
  void StartGauge() const;
};

}  // namespace game
