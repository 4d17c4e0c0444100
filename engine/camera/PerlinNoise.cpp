#include "engine/camera/PerlinNoise.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace engine {
namespace {

// Small xorshift so the table depends on the seed alone, not on the standard library.
std::uint32_t NextRandom(std::uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}

float Fade(float t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

PerlinNoise::PerlinNoise(std::uint32_t seed) {
  std::iota(permutation_.begin(), permutation_.end(), std::uint8_t{0});
  std::uint32_t state = seed * 2654435761u + 0x9E3779B9u;
  if (state == 0) state = 1;
  for (std::size_t i = permutation_.size() - 1; i > 0; --i)
    std::swap(permutation_[i], permutation_[NextRandom(state) % (i + 1)]);
}

float PerlinNoise::Gradient(std::int64_t lattice) const {
  const auto low = static_cast<std::uint8_t>(lattice & 0xFF);
  const auto high = static_cast<std::uint8_t>((lattice >> 8) & 0xFF);
  const std::uint8_t hash = permutation_[static_cast<std::uint8_t>(permutation_[low] + high)];
  return hash / 127.5f - 1.0f;
}

float PerlinNoise::Sample(float x) const {
  const float floor = std::floor(x);
  const auto lattice = static_cast<std::int64_t>(floor);
  const float f = x - floor;
  const float fromLeft = Gradient(lattice) * f;
  const float fromRight = Gradient(lattice + 1) * (f - 1);
  // Two ramps of slope at most 1 meet at no more than 0.5; doubling fills [-1, 1].
  return 2.0f * (fromLeft + (fromRight - fromLeft) * Fade(f));
}

}  // namespace engine
