#pragma once

namespace engine {

// Registers every component type of the engine layer with its designer fields. Call once at
// start-up, before loading data (tests call it from their main).
void RegisterEngineTypes();

}  // namespace engine
