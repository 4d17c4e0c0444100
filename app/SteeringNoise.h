#pragma once

#include "app/BotRandom.h"

namespace app {

// How far off its aim a person's finger puts the runner: an error that holds for a while,
// then is made afresh, as a finger settles off the line and is set again.
class SteeringNoise {
 public:
  static constexpr double kHoldSeconds = 0.6;

  explicit SteeringNoise(float spread) : spread_(spread) {}

  // The error `seconds` after the last ask, in court units; its spread is `spread`.
  float Next(double seconds, BotRandom& dice);

 private:
  float spread_;
  float offset_ = 0;
  double held_ = kHoldSeconds;  // how long the error has held; the first ask makes one
};

}  // namespace app
