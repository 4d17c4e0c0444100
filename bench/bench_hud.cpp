// The in-game HUD on the shipped scene: every frame re-evaluates its groups and buttons, and
// while a shot is timed the needle swings in real time; on the win screen the unlock
// minigame's bar sweeps. Steady frames must not allocate.

#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/frame/Engine.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/AbilityType.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Game.h"
#include "game/court/Player.h"
#include "game/menus/MenuWin.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/UIScoring.h"

#include "bench/AllocationCounter.h"
#include "bench/ShippedScene.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The first map played into the scoring zone along its free lane, with every move unlocked so
// that all the buttons are evaluated.
void ToTheScoringZone(engine::Engine& engine) {
  bench::LoadShippedScene(engine);
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  game::Player& runner = *game::VantorBehaviour::PLAYER;
  for (const auto& ability : runner.abilityManager->abilities) ability->isUnlocked = true;
  game::VantorBehaviour::GAME->SetState(game::Game::States::Playing);
  runner.SetT(-1.2f);
  for (float t = 0; t < 30 && !runner.CanScore(); t += kFrame) engine.Step(kFrame);
}

void BM_HudAllocationsPerRunningFrame(benchmark::State& state) {
  engine::Engine engine;
  ToTheScoringZone(engine);
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(kFrame); });
}
BENCHMARK(BM_HudAllocationsPerRunningFrame)->Iterations(300);

void BM_GaugeAllocationsPerSwingingFrame(benchmark::State& state) {
  engine::Engine engine;
  ToTheScoringZone(engine);
  game::Player& runner = *game::VantorBehaviour::PLAYER;
  const auto shot = static_cast<std::size_t>(game::AbilityType::ShootBasket);
  runner.abilityManager->abilities[shot]->TriggerAbility();
  const game::UIScoring& gauge = *game::VantorBehaviour::GAME->menuGame->uiScoring;
  for (int i = 0; i < 600 && !gauge.isPlaying; ++i) engine.Step(kFrame);
  // One full swing first, so every needle sprite has been shown once.
  for (int i = 0; i < 200; ++i) engine.Step(kFrame);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(kFrame); });
  state.counters["gauge_playing"] = gauge.isPlaying ? 1 : 0;
}
BENCHMARK(BM_GaugeAllocationsPerSwingingFrame)->Iterations(300);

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
