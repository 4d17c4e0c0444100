#pragma once

#include "engine/assets/RequiredObjects.h"

namespace game {

// The single objects the main scene must hold for the game to start: the state machine, the
// progress, the level catalogue, the publisher toolkit, the player, the camera and the canvas.
// The game reaches them through the registry without checking, so the scene load does.
class SceneSpine {
 public:
  static engine::RequiredObjects::Types RequiredTypes();
};

}  // namespace game
