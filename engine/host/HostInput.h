#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace engine {

class InputSystem;

// Mouse and touch events into the engine's pointer queue as one finger (finger 0), in
// window pixels. SDL repeats touches as mouse events; those are ignored so each press
// arrives once. A second finger is ignored while the first is down. Key presses of
// printable keys go to the input queue too (developer shortcuts), and Escape or a phone's
// back key as the back button.
class HostInput {
 public:
  explicit HostInput(InputSystem& input) : input_(input) {}

  // The window in SDL's units (mouse events) and in pixels (what the engine sees).
  void SetWindowSize(glm::vec2 windowUnits, glm::vec2 pixels);
  void Handle(const SDL_Event& event);

 private:
  enum class Source { None, Mouse, Touch };
  bool Tracks(const SDL_Event& touch) const;
  void Press(Source source, glm::vec2 pixel);
  void Send(PointerEvent::Kind kind, glm::vec2 pixel);
  glm::vec2 FromMouse(int x, int y) const;
  glm::vec2 FromTouch(float x, float y) const { return glm::vec2(x, y) * pixels_; }

  InputSystem& input_;
  glm::vec2 windowUnits_{1, 1};
  glm::vec2 pixels_{1, 1};
  Source source_ = Source::None;
  std::int64_t finger_ = 0;
  glm::vec2 last_{0, 0};
};

}  // namespace engine
