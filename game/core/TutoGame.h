#pragma once

#include "engine/input/PanGesture.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The steering hint of the first level: shown while the stored level is 1, removed for good once
// the player has steered far enough sideways during play, in one drag or in several.
class TutoGame : public VantorBehaviour {
  ENGINE_COMPONENT(TutoGame, VantorBehaviour);

 public:
  // How far a drag in progress must have gone sideways, in the gesture's own pixels.
  static constexpr float kDragDistance = 100;

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  void OnDestroyNotQuitting() override;

 private:
  void DestroyOnTouch(engine::PanGesture& gesture);
  engine::PanGesture* Pan() const;

  engine::PanGesture::Handlers::Token _panListener = 0;
  float _steered = 0;  // sideways pixels dragged while playing, all strokes together
};

}  // namespace game
