#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// The one-finger steering; its receivers are rebuilt on every new map.
class PanController : public VantorBehaviour {
 public:
  void Reset() {}
};

}  // namespace game
