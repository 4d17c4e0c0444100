#pragma once

#include "game/abilities/AbilityBase.h"

namespace game {

// A move that ends at the hoop: the game drops into deep slow motion and the timing gauge
// grades the shot.
class ScoringMove : public AbilityBase {
  ENGINE_COMPONENT(ScoringMove, AbilityBase);

 public:
  static constexpr float kShotSlowMotion = 0.02f;

 protected:
  // Slow motion, and the HUD's gauge started and shown.
  void StartGauge() const;
  // The body's animator, with the calls to run or stumble that no state took dropped first: a
  // landing while already running leaves one waiting, and it would cut the move's clip short
  // before the ball leaves the hand, so the level could never end.
  engine::Animator* ScoringAnim() const;
};

}  // namespace game
