#pragma once

#include <cstdint>
#include <random>

namespace app {

// The autoplay bot's own dice, seeded from the run's seed: the same seed slips the same way,
// and the game's generator draws exactly what it would without the bot's slips.
class BotRandom {
 public:
  explicit BotRandom(std::uint64_t seed);

  double Unit();  // in [0, 1)
  bool Chance(double probability);
  // A draw of the normal spread around 0 with that standard deviation.
  double Normal(double spread);

 private:
  std::mt19937_64 generator_;
};

}  // namespace app
