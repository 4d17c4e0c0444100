#pragma once

#include "engine/input/PointerEvent.h"

namespace engine {

// Something in front of the gestures (the UI) that may take a finger for itself.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // A finger went down; returning true takes every later event of that finger.
  virtual bool PointerDown(const PointerEvent& event) = 0;
  // A move, lift or cancel of a finger this handler took.
  virtual void PointerCaptured(const PointerEvent& event) = 0;
};

}  // namespace engine
