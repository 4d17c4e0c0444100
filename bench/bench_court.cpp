// The shipped court running headless: the player steering down the court with the ball in the
// hand, allies turning to face it, the crowd idling. Steady frames must not allocate.

#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/frame/Engine.h"
#include "game/core/Game.h"
#include "game/court/Player.h"

#include "bench/AllocationCounter.h"
#include "bench/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using States = game::Game::States;

// Plays the first map for `seconds`, steering into its free lane.
void Run(engine::Engine& engine, float seconds) {
  game::VantorBehaviour::GAME->SetState(States::Playing);
  game::VantorBehaviour::PLAYER->SetT(-4);
  for (float t = 0; t < seconds; t += kFrame) engine.Step(kFrame);
}

// Loads the scene and runs the first map once past every ally, so that the physics pair lists
// have grown to their size; then starts the level again.
void StartRun(engine::Engine& engine) {
  bench::LoadShippedScene(engine);
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  Run(engine, 16);
  game::VantorBehaviour::GAME->Lose();
  game::VantorBehaviour::GAME->SetState(States::Home);
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  Run(engine, 0.5f);
}

void BM_CourtFrame(benchmark::State& state) {
  engine::Engine engine;
  StartRun(engine);
  for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_CourtFrame);

void BM_CourtAllocationsPerSteadyFrame(benchmark::State& state) {
  engine::Engine engine;
  StartRun(engine);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(kFrame); });
}
BENCHMARK(BM_CourtAllocationsPerSteadyFrame)->Iterations(600);

}  // namespace
