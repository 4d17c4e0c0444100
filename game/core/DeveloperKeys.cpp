/*
 * Listens for key presses while enabled, on the input system of the engine that owns this object's
 * scene.
 */
#include "game/core/DeveloperKeys.h"

#include "engine/input/InputSystem.h"
#include "game/core/Game.h"

namespace game {

void DeveloperKeys::OnEnable() {
  token_ = KeyPresses().Add(&Press);
}

void DeveloperKeys::OnDisable() {
  KeyPresses().Remove(token_);
}

engine::Event<char>& DeveloperKeys::KeyPresses() const {
  return engine::InputSystem::Of(gameObject().scene()->engine()).keyPressed();
}

// Needs no instance, as it reaches the game through GAME. Win and Lose check the state themselves,
// so a press on the home screen has no effect.
void DeveloperKeys::Press(char key) {
  if (key == kWin) With(GAME, [](Game& flow) { flow.Win(); });
  if (key == kLose) With(GAME, [](Game& flow) { flow.Lose(); });
}

}  // namespace game
