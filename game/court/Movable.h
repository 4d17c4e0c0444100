#pragma once

#include "game/core/VantorBehaviour.h"

namespace engine {
class PanGesture;
}

namespace game {

// Base of everything the pan steering drives; each receiver overrides the calls it uses.
class Movable : public VantorBehaviour {
  ENGINE_COMPONENT(Movable, VantorBehaviour);

 public:
  virtual void GesturePanDelta(float /*x*/, float /*y*/) {}
  virtual void GesturePanDelta(float /*x*/, float /*y*/, engine::PanGesture& /*pan*/) {}
  virtual void GesturePanDeltaX(float /*x*/) {}
  virtual void GesturePanDeltaX(float /*x*/, engine::PanGesture& /*pan*/) {}
  virtual void GesturePanDeltaY(float /*y*/) {}
  virtual void GesturePanDeltaY(float /*y*/, engine::PanGesture& /*pan*/) {}
  virtual void GesturePanDown() {}
  virtual void GesturePanDown(engine::PanGesture& /*pan*/) {}
  virtual void GesturePanUp() {}
  virtual void GesturePanUp(engine::PanGesture& /*pan*/) {}
  virtual void GesturePanDistance(float /*distanceX*/, float /*distanceY*/) {}
};

}  // namespace game
