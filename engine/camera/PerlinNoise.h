#pragma once

#include <array>
#include <cstdint>

namespace engine {

// One-dimensional gradient noise: smooth, repeatable, zero at whole numbers and within
// [-1, 1] everywhere, so an amplitude is a hard bound on what it adds.
class PerlinNoise {
 public:
  explicit PerlinNoise(std::uint32_t seed = 0);

  float Sample(float x) const;

 private:
  float Gradient(std::int64_t lattice) const;

  std::array<std::uint8_t, 256> permutation_{};
};

}  // namespace engine
