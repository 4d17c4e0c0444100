/*
 * Holds one normal draw until the summed time reaches kHoldSeconds; without spread, nothing is
 * drawn.
 */
#include "app/SteeringNoise.h"

namespace app {

float SteeringNoise::Next(double seconds, BotRandom& dice) {
  if (spread_ <= 0) return 0;
  held_ += seconds;
  if (held_ >= kHoldSeconds) {
    held_ = 0;
    offset_ = static_cast<float>(dice.Normal(spread_));
  }
  return offset_;
}

}  // namespace app
