// The shipped game, headless, on its busiest map: one whole frame with every opponent running
// at the player (heap allocations per frame: the promise is none), and one whole frame in the
// first two seconds after every opponent has been knocked down at once, the bones falling as
// ragdolls (the frame time to hold against the 16.7 ms of a 60 fps frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/ShippedScene.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/core/Game.h"
#include "game/court/Player.h"
#include "game/opponents/Opponent.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Level 9 plays Map7, the template with the most opponents.
constexpr int kBusiestLevel = 9;

class ShippedCourt {
 public:
  ShippedCourt() {
    engine::Screen::SetSize(390, 844);
    std::filesystem::remove(store_);
    engine::StoreService::Of(engine).Open(store_);
    engine::StoreService::Of(engine).store().SetInt("LEVEL1", kBusiestLevel);
    bench::LoadShippedScene(engine);
    driver.RunFor(0.5f);
  }
  ~ShippedCourt() { engine.Quit(); }

  // Play starts with the player standing at the start line; a moment mid-court wakes every
  // waiting opponent, which then runs back at it.
  void StartEveryOpponent() {
    game::Game& flow = *game::VantorBehaviour::GAME;
    game::Player& runner = *game::VantorBehaviour::PLAYER;
    flow.SetState(game::Game::States::Playing);
    driver.RunFrames(1);
    runner.SetSpeed(0);
    const glm::vec3 start = runner.transform().position();
    for (float z : {20.0f, 35.0f, 50.0f}) {
      runner.transform().SetPosition({0, 0, z});
      driver.RunFrames(2);
    }
    runner.transform().SetPosition(start);
    driver.RunFrames(30);
  }

  std::vector<game::Opponent*> Opponents() {
    std::vector<game::Opponent*> found;
    for (const auto& root : engine.scene().roots())
      for (game::Opponent* opponent : root->GetComponentsInChildren<game::Opponent>(false))
        found.push_back(opponent);
    return found;
  }

  engine::Engine engine;
  engine::HeadlessDriver driver{engine, kFrame};

 private:
  std::filesystem::path store_ = std::filesystem::temp_directory_path() / "hoops-bench-opp.db";
};

void BM_FrameWithOpponentsRunning(benchmark::State& state) {
  ShippedCourt court;
  court.StartEveryOpponent();
  int running = 0;
  for (game::Opponent* opponent : court.Opponents()) running += opponent->CanMove();
  state.counters["opponents_running"] = running;
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { court.driver.RunFrames(1); });
}
// Ten seconds of play: the chasers are still on their way.
BENCHMARK(BM_FrameWithOpponentsRunning)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEveryOpponentFallen(benchmark::State& state) {
  ShippedCourt court;
  court.StartEveryOpponent();
  const std::vector<game::Opponent*> opponents = court.Opponents();
  game::Player& runner = *game::VantorBehaviour::PLAYER;
  for (game::Opponent* opponent : opponents)
    opponent->DoRagdoll(true, {0, 0, 1}, runner.transform());
  for (auto _ : state) court.driver.RunFrames(1);
  state.counters["ragdolls"] = static_cast<double>(opponents.size());
}
// The first two seconds of the fall, while the bones tumble and collide.
BENCHMARK(BM_FrameWithEveryOpponentFallen)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
