#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one seedable generator of the engine. Tests seed it or queue the draws it returns.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Draws in [0, 1] returned, in order, before the generator is used again.
  static void QueueDraws(std::initializer_list<float> draws);
  static void ClearQueuedDraws();

  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // in [0, 1]

 private:
  static float NextUnit();
  static std::mt19937_64& Generator();
  static std::deque<float>& Queue();
};

}  // namespace engine
