#pragma once

#include "engine/core/EnumNames.h"

namespace game {

// How well a shot was timed on the gauge, worst first.
enum class QualityShoot { Loose = 0, Basic = 1, Win = 2, Perfect = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::QualityShoot, "Loose", "Basic", "Win", "Perfect");
