#include "app/BotRandom.h"

#include <cmath>
#include <numbers>

namespace app {
namespace {

// Keeps the bot's stream apart from the game's, which starts from the same seed.
constexpr std::uint64_t kStream = 0x9E3779B97F4A7C15ull;

}  // namespace

BotRandom::BotRandom(std::uint64_t seed) : generator_(seed ^ kStream) {}

// The top 53 bits as a fraction: the same draws on every standard library.
double BotRandom::Unit() {
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

bool BotRandom::Chance(double probability) {
  return probability > 0 && Unit() < probability;
}

// Box-Muller on two fractions; 1 - u keeps the logarithm away from 0.
double BotRandom::Normal(double spread) {
  const double radius = std::sqrt(-2.0 * std::log(1.0 - Unit()));
  return spread * radius * std::cos(2.0 * std::numbers::pi * Unit());
}

}  // namespace app
