#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// A ribbon left behind a moving object: while emitting it records its world position each
// frame (after the late updates) once it has moved `minVertexDistance`, and drops points
// older than `time` seconds of game time. Widths and colours run from the head (newest) to
// the tail.
class TrailRenderer final : public RenderComponent<TrailRenderer> {
  ENGINE_COMPONENT(TrailRenderer, RenderComponent<TrailRenderer>);

 public:
  struct Point {
    glm::vec3 position{0};
    double birth = 0;
  };
  static constexpr std::size_t kCapacity = 128;

  bool emitting = true;
  float time = 0.5f;
  float startWidth = 0.2f;
  float endWidth = 0;
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 endColor{1, 1, 1, 0};
  float minVertexDistance = 0.05f;

  TrailRenderer() { points_.reserve(kCapacity); }
  static void Reflect(TypeBuilder<TrailRenderer>& t);

  void OnDisable() override;

  // Oldest first.
  std::span<const Point> points() const { return points_; }
  void Clear() { points_.clear(); }
  // Share of its life a point has used, 0 at birth, 1 when it goes.
  float AgeOf(const Point& point, double now) const;

  // Drops expired points and, when emitting, records the current position.
  void Record(double now);

 private:
  std::vector<Point> points_;
};

}  // namespace engine
