#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// A shine that sweeps across a screen element while it is shown.
class UIShinyEffect : public VantorBehaviour {
  ENGINE_COMPONENT(UIShinyEffect, VantorBehaviour);

 public:
  engine::Ref<engine::RectTransform> startRect;
  glm::vec2 posStart{0, 0};

  static void Reflect(engine::TypeBuilder<UIShinyEffect>& t);

  void Awake() override;
  void OnEnable() override { ScrollUI(); }
  void OnDisable() override;
  void ScrollUI();

 private:
  bool _isScrolled = false;
};

}  // namespace game
