#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// The steering hint of the first level.
class TutoGame : public VantorBehaviour {};

}  // namespace game
