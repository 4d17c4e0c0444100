#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// An out-of-bounds zone at the court's edge: the player entering it loses the level.
class Out : public VantorBehaviour {
  ENGINE_COMPONENT(Out, VantorBehaviour);

 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
