/*
 * Build lays out alternating swings as points, and Sample interpolates between them, starting from
 * an implied zero offset.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"

namespace engine {

void ShakePath::Build(const ShakeSettings& settings) {
  // At least one swing plus the final point, which the loop leaves at zero.
  const int count = std::max(2, static_cast<int>(settings.vibrato * settings.duration));
  points_.assign(static_cast<std::size_t>(count), glm::vec2(0, 0));
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i + 1 < count; ++i) {
    if (i > 0) angle += 180.0f + Random::Range(-settings.randomness, settings.randomness);
    // With 10 points the first swing has full strength and the ninth 1/9 of it.
    const float fade = settings.fadeOut ? 1.0f - static_cast<float>(i) / (count - 1) : 1.0f;
    const float radians = glm::radians(angle);
    points_[i] = settings.strength * fade * glm::vec2(std::cos(radians), std::sin(radians));
  }
}

glm::vec2 ShakePath::Sample(float t) const {
  if (points_.empty()) return {0, 0};
  const auto count = static_cast<float>(points_.size());
  const float slices = std::clamp(t, 0.0f, 1.0f) * count;
  // At t = 1 slices equals the point count; the clamp picks the last point with within at 1,
  // ending on it exactly.
  const auto index = std::min(static_cast<std::size_t>(slices), points_.size() - 1);
  const glm::vec2 from = index == 0 ? glm::vec2(0, 0) : points_[index - 1];
  const float within = slices - static_cast<float>(index);
  return from + (points_[index] - from) * within;
}

}  // namespace engine
