#pragma once

#include "game/core/VantorBehaviour.h"

namespace engine {
class PanGesture;
}

namespace game {

// Base of everything the pan steering drives. PanController calls these on each receiver
// under the game's object, in the input phase, one state change of the pan at a time, with
// movements in reference pixels (already divided by the screen factor). A receiver may read
// the pan and change its own object; it must not rebuild the receivers
// (PanController::Reset) nor touch the pan's handlers while a call is running.
class Movable : public VantorBehaviour {
 public:
  // The finger has moved past the pan's threshold: the pan began.
  virtual void GesturePanDown(engine::PanGesture& /*pan*/) {}
  // The movement since the last update on both axes; the pan holds the distance since it
  // began. GesturePanDeltaX follows with the same x.
  virtual void GesturePanDelta(float /*x*/, float /*y*/, engine::PanGesture& /*pan*/) {}
  // The sideways movement since the last update: what the steering uses.
  virtual void GesturePanDeltaX(float /*x*/) {}
  // The finger lifted, or the system took it away, after the pan began (a tap sends none).
  virtual void GesturePanUp(engine::PanGesture& /*pan*/) {}
};

}  // namespace game
