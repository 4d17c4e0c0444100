#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

struct ShakeSettings {
  float duration = 1;
  float strength = 1;     // size of the first swing
  int vibrato = 10;       // swings per second
  float randomness = 90;  // degrees each swing may stray from the opposite direction
  bool snapping = false;  // rounds every written position to whole units
  bool fadeOut = true;    // swings shrink linearly to nothing
};

// The offsets a shake passes through, one per equal slice of its time, the last one back at
// the start. Directions come from engine::Random.
class ShakePath {
 public:
  void Build(const ShakeSettings& settings);
  // Offset at linear position t in [0, 1], moving straight between the points.
  glm::vec2 Sample(float t) const;
  const std::vector<glm::vec2>& points() const { return points_; }

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace engine
