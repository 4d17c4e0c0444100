#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine {

// What a tween does after one play: start over, or play back the other way.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// The frame slot a tween updates in.
enum class TweenPass : std::uint8_t { Frame, Late, Fixed };

// Game time follows the time scale; real time does not.
enum class TweenTime : std::uint8_t { Game, Real };

// Shortest turns each axis at most half a circle; FullAngle turns the whole difference.
enum class RotateMode { Shortest, FullAngle };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LoopType, "Restart", "Yoyo");
ENGINE_ENUM_NAMES(engine::TweenPass, "Frame", "Late", "Fixed");
ENGINE_ENUM_NAMES(engine::TweenTime, "Game", "Real");
ENGINE_ENUM_NAMES(engine::RotateMode, "Shortest", "FullAngle");
