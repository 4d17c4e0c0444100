#pragma once

#include <glm/vec2.hpp>

#include "engine/assets/TypeBuilder.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// One step of the shot gauge's curve: from `fromLevel` on, the gauge grades with these windows
// (upper, lower degrees from upright) and its needle swings at `needleSpeed` times its clips'
// pace, until a later step takes over. The first levels are wide and slow, the later ones tight.
class GaugeStep : public VantorBehaviour {
 public:
  int fromLevel = 1;
  glm::vec2 perfect{7, 0};
  glm::vec2 win{18, 7};
  glm::vec2 basic{35, 18};
  float needleSpeed = 1;

  static void Reflect(engine::TypeBuilder<GaugeStep>& t) {
    t.Field("fromLevel", &GaugeStep::fromLevel, 1, 1000000)
        .Field("perfect", &GaugeStep::perfect)
        .Field("win", &GaugeStep::win)
        .Field("basic", &GaugeStep::basic)
        .Field("needleSpeed", &GaugeStep::needleSpeed, 0.1f, 4.0f);
  }
};

}  // namespace game
