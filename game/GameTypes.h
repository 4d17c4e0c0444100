#pragma once

namespace game {

// Registers every component type of the game with its designer fields (after the engine's).
void RegisterGameTypes();

}  // namespace game
