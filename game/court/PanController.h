#pragma once

#include <memory>
#include <vector>

#include "engine/input/PanGesture.h"
#include "game/court/Movable.h"

namespace game {

// Owns the game's one pan gesture and forwards each of its updates, in reference pixels, to
// the steerable objects under the game's object; the receivers are rebuilt on every new map.
class PanController : public VantorBehaviour {
  ENGINE_COMPONENT(PanController, VantorBehaviour);

 public:
  // Other parts may add their own handlers to it.
  std::unique_ptr<engine::PanGesture> pan;

  void Start() override;
  void OnDestroy() override;
  void Reset();
  const std::vector<engine::Ref<Movable>>& movables() const { return _movables; }

 private:
  void InitPan();
  void OnPan(engine::PanGesture& gesture);
  static void Forward(Movable& receiver, engine::PanGesture& gesture);

  std::vector<engine::Ref<Movable>> _movables;
};

}  // namespace game
