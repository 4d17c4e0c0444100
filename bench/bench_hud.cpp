// The in-game HUD on the shipped scene: every frame re-evaluates its groups and buttons, while
// a shot is timed the needle swings in real time, in a free throw the aim line is redrawn as it
// sways, and on the win screen the unlock minigame's bar sweeps. Steady frames must not
// allocate.

#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/frame/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/AbilityType.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/court/Player.h"
#include "game/menus/MenuWin.h"
#include "game/minigames/FreeThrow.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/UIScoring.h"

#include "bench/AllocationCounter.h"
#include "bench/ScoringZone.h"
#include "bench/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_HudAllocationsPerRunningFrame(benchmark::State& state) {
  engine::Engine engine;
  bench::ToTheScoringZone(engine, kFrame);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(kFrame); });
}
BENCHMARK(BM_HudAllocationsPerRunningFrame)->Iterations(300);

void BM_GaugeAllocationsPerSwingingFrame(benchmark::State& state) {
  engine::Engine engine;
  bench::ToTheScoringZone(engine, kFrame);
  const game::UIScoring* gauge = bench::SwingTheGauge(engine, kFrame);
  // One full swing first, so every needle sprite has been shown once.
  for (int i = 0; i < 200; ++i) engine.Step(kFrame);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(kFrame); });
  state.counters["gauge_playing"] = gauge && gauge->isPlaying ? 1 : 0;
}
BENCHMARK(BM_GaugeAllocationsPerSwingingFrame)->Iterations(300);

// Level 11's series, aiming: the line follows the swaying aim every frame.
void BM_FreeThrowAllocationsPerAimingFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::StoreService::Of(engine).store().SetInt("LEVEL1", 11);
  bench::LoadShippedScene(engine);
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  game::VantorBehaviour::GAME->SetState(game::Game::States::Playing);
  const game::FreeThrow* series =
      game::VantorBehaviour::GAME->map->GetComponentInChildren<game::FreeThrow>(true);
  for (int i = 0; i < 120 && series && !series->aiming(); ++i) engine.Step(kFrame);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(kFrame); });
  state.counters["aiming"] = series && series->aiming() ? 1 : 0;
}
BENCHMARK(BM_FreeThrowAllocationsPerAimingFrame)->Iterations(300);

// Past a whole cycle of the sweep, so its restart is among the frames measured.
void BM_UnlockMinigameAllocationsPerSweepingFrame(benchmark::State& state) {
  engine::Engine engine;
  bench::LoadShippedScene(engine);
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  game::Game& flow = *game::VantorBehaviour::GAME;
  flow.SetState(game::Game::States::Playing);
  flow.Win();
  const game::Minigame& panel = *flow.menuWin->minigame;
  for (int i = 0; i < 600 && !panel.gameObject().activeInHierarchy(); ++i) engine.Step(kFrame);
  for (int i = 0; i < 700; ++i) engine.Step(kFrame);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(kFrame); });
  state.counters["panel_shown"] = panel.gameObject().activeInHierarchy() ? 1 : 0;
}
BENCHMARK(BM_UnlockMinigameAllocationsPerSweepingFrame)->Iterations(300);

}  // namespace
