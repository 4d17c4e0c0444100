#include "engine/render/RenderWorld.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {
constexpr const char* kPaletteResource = "Textures/Palette";
// Room for every kind's list up front: an effect first shown in play joins without growing one.
constexpr std::size_t kReservedPerKind = 1024;
}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) {
  std::apply([](auto&... lists) { (lists.reserve(kReservedPerKind), ...); }, lists_);
  engine.SetPhaseHandler(Phase::Particles, [this] { SimulateParticles(); });
  engine.SetPhaseHandler(Phase::Trails, [this] { RecordTrails(); });
}

const Palette& RenderWorld::palette() {
  if (palette_) return *palette_;
  // Set before loading, so a missing or bad file leaves this default and later calls neither look
  // nor log again.
  palette_ = Palette();
  Assets& assets = Assets::Of(engine_);
  if (!assets.Exists(kPaletteResource)) return *palette_;
  try {
    palette_ = Palette::FromJson(assets.LoadJson(kPaletteResource), kPaletteResource);
  } catch (const AssetError& error) {
    // Drawing goes on in the materials' own colours rather than stopping the game.
    Log::Error(error.what());
  }
  return *palette_;
}

void RenderWorld::SimulateParticles() {
  const float delta = engine_.clock().deltaTime();
  for (ParticleSystem* system : All<ParticleSystem>()) system->Simulate(delta);
}

void RenderWorld::RecordTrails() {
  const double now = engine_.clock().frameTime();
  for (TrailRenderer* trail : All<TrailRenderer>()) trail->Record(now);
}

}  // namespace engine
