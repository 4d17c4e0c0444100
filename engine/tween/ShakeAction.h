#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <utility>

#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenAction.h"

namespace engine {

// Shakes any 2D position reachable through a getter and a setter around where it stood at
// the first update, ending back there.
template <class Getter, class Setter>
class ShakeAction final : public TweenAction {
 public:
  ShakeAction(Getter getter, Setter setter, const ShakeSettings& settings)
      : getter_(std::move(getter)), setter_(std::move(setter)), settings_(settings) {}

  void Begin(bool) override {
    anchor_ = getter_();
    path_.Build(settings_);
  }
  void Apply(float t) override {
    glm::vec2 position = anchor_ + path_.Sample(t);
    if (settings_.snapping) position = glm::round(position);
    setter_(position);
  }

 private:
  Getter getter_;
  Setter setter_;
  ShakeSettings settings_;
  glm::vec2 anchor_{0, 0};
  ShakePath path_;
};

}  // namespace engine
