#pragma once

#include <glm/vec2.hpp>

namespace engine {

// One finger (or the mouse) going down, moving, lifting or being taken away by the system.
// Positions are window pixels from the top-left corner, x right and y down.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  glm::vec2 position{0.0f, 0.0f};
  int finger = 0;
};

}  // namespace engine
