#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A pet that joins the player while its bonus is on.
class Dog : public VantorBehaviour {};

}  // namespace game
