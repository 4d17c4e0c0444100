#pragma once

#include "engine/EngineTypes.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/frame/Engine.h"
#include "game/GameTypes.h"

namespace bench {

// The shipped scene loaded into `engine` as the game loads it, the component types registered
// once per process.
inline void LoadShippedScene(engine::Engine& engine) {
  static const bool registered = [] {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    return true;
  }();
  (void)registered;
  engine::Assets::Of(engine).SetRoot(HOOPS_ASSET_DIR);
  engine::Assets::Of(engine).LoadScene("Scenes/Main");
  engine::AnimationLibrary::Preload(engine.scene());
}

}  // namespace bench
