#pragma once

#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <utility>

#include "engine/tween/TweenAction.h"

namespace engine {

template <class V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, glm::vec2> ||
    std::same_as<V, glm::vec3> || std::same_as<V, glm::vec4>;

// Moves any value reachable through a getter and a setter from its current value to `end`.
template <TweenValue V, class Getter, class Setter>
class ValueAction final : public TweenAction {
 public:
  ValueAction(Getter getter, Setter setter, V end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Begin(bool relative) override {
    start_ = static_cast<V>(getter_());
    if (relative) end_ += start_;
  }
  void Apply(float t) override { setter_(start_ + (end_ - start_) * t); }

 private:
  Getter getter_;
  Setter setter_;
  V start_{};
  V end_;
};

}  // namespace engine
