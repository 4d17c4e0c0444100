/*
 * Supplies random numbers from one shared generator, with a queue of preset draws that goes first.
 * Both Range overloads and value() draw through NextUnit, so whichever is called next uses up the
 * next queued draw. Seeding leaves the queue as it is.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 generator(20261223);
  return generator;
}

std::deque<float>& Random::Queue() {
  static std::deque<float> queue;
  return queue;
}

void Random::Seed(std::uint64_t seed) {
  Generator().seed(seed);
}

void Random::QueueDraws(std::initializer_list<float> draws) {
  for (float draw : draws) Queue().push_back(std::clamp(draw, 0.0f, 1.0f));
}

void Random::ClearQueuedDraws() {
  Queue().clear();
}

float Random::NextUnit() {
  if (!Queue().empty()) {
    const float draw = Queue().front();
    Queue().pop_front();
    return draw;
  }
  // The top 53 bits fit a double exactly and give [0, 1), but the cast to float can round the
  // largest values up to 1.
  return static_cast<float>(static_cast<double>(Generator()() >> 11) * 0x1.0p-53);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<double>(maxExclusive) - minInclusive;
  const int offset = static_cast<int>(std::floor(NextUnit() * span));
  // A draw of 1 would land on the excluded bound: Range(0, 6) gets offset 6, which is cut back to
  // 5.
  return std::min(minInclusive + offset, maxExclusive - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
  return NextUnit();
}

}  // namespace engine
