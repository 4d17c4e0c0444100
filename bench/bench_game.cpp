// The whole game headless (logic, physics, tweens, animators, particles) on its busiest level,
// against the bare physics step of the same world in the same run: after each game frame the
// world takes one physics step alone, timed apart. Once with the player running the level
// (weaving across the court, the level played again whenever it ends), once in the first two
// seconds after every opponent has fallen as a ragdoll. Counters:
//   x_physics          game time over physics time for the same span of game time
//   x_realtime         seconds of game played per second of one core
//   p99_frame_us       99th percentile of the game frames
//   allocations_per_frame  heap allocations of a frame that ends in play, on average
//   allocating_frames  how many of those frames allocated at all (events such as a tackle
//                      or the first play of a sound, not the steady run)
// The benchmark's own time is the game frame alone (manual time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/ShippedCourt.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace {

using States = game::Game::States;

double Seconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

// Per-frame samples kept in storage reserved up front, so keeping them allocates nothing.
class FrameSamples {
 public:
  explicit FrameSamples(std::size_t frames) {
    game_.reserve(frames);
    physics_.reserve(frames);
  }

  // One frame of the whole game, then one physics step alone on the world it left.
  double Frame(bench::ShippedCourt& court) {
    const long long before = bench::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    court.driver.RunFrames(1);
    const double frame = Seconds(std::chrono::steady_clock::now() - start);
    const long long allocated = bench::allocations.load() - before;
    const bool steady = game::VantorBehaviour::GAME->state() == States::Playing;
    allocations_ += steady ? allocated : 0;
    allocatingFrames_ += steady && allocated > 0;
    steadyFrames_ += steady;
    game_.push_back(frame);

    const float step = engine::Time::fixedDeltaTime();
    const auto physicsStart = std::chrono::steady_clock::now();
    engine::PhysicsWorld::Of(court.engine).Step(step);
    // A frame of game time holds frame / step physics steps on average.
    physics_.push_back(Seconds(std::chrono::steady_clock::now() - physicsStart) * bench::kFrame /
                       step);
    return frame;
  }

  void Report(benchmark::State& state) {
    double game = 0, physics = 0;
    for (double sample : game_) game += sample;
    for (double sample : physics_) physics += sample;
    state.counters["x_physics"] = physics > 0 ? game / physics : 0;
    state.counters["x_realtime"] = game > 0 ? bench::kFrame * game_.size() / game : 0;
    state.counters["p99_frame_us"] = Percentile(0.99) * 1e6;
    state.counters["allocations_per_frame"] =
        steadyFrames_ ? static_cast<double>(allocations_) / steadyFrames_ : 0;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames_);
  }

 private:
  double Percentile(double share) {
    if (game_.empty()) return 0;
    std::vector<double> sorted = game_;
    std::sort(sorted.begin(), sorted.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * sorted.size())) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
  }

  std::vector<double> game_;
  std::vector<double> physics_;
  long long allocations_ = 0;
  long long allocatingFrames_ = 0;
  long long steadyFrames_ = 0;
};

void ReportLevel(benchmark::State& state, const bench::ShippedCourt& court) {
  state.counters["level"] = court.busiest().level;
  state.counters["opponents_and_obstacles"] = court.busiest().crowding;
  state.SetLabel(court.busiest().map);
}

// The player weaves from one side of the court to the other, a pan of the finger each frame.
void Steer(int frame) {
  constexpr float kPixelsPerFrame = 12;
  constexpr int kFramesPerSide = 90;
  const bool right = (frame / kFramesPerSide) % 2 == 0;
  game::VantorBehaviour::PLAYER->GesturePanDeltaX(right ? kPixelsPerFrame : -kPixelsPerFrame);
}

void StartPlaying(bench::ShippedCourt& court) {
  game::VantorBehaviour::GAME->SetState(States::Playing);
  court.driver.RunFrames(30);
}

void BM_WholeGame(benchmark::State& state) {
  bench::ShippedCourt court("hoops-bench-game.db");
  FrameSamples samples(static_cast<std::size_t>(state.max_iterations));
  StartPlaying(court);
  int frame = 0;
  for (auto _ : state) {
    if (game::VantorBehaviour::GAME->state() != States::Playing) {
      court.Restart();
      StartPlaying(court);
    }
    Steer(frame++);
    state.SetIterationTime(samples.Frame(court));
  }
  samples.Report(state);
  ReportLevel(state, court);
}
// A minute of play.
BENCHMARK(BM_WholeGame)->Iterations(3600)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WholeGameEveryOpponentFallen(benchmark::State& state) {
  constexpr int kFallFrames = 120;  // the first two seconds, while the bones tumble and collide
  bench::ShippedCourt court("hoops-bench-game-fallen.db");
  FrameSamples samples(static_cast<std::size_t>(state.max_iterations));
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFallFrames == 0) {
      court.Restart();
      court.StartEveryOpponent();
      court.KnockEveryOpponentDown();
    }
    state.SetIterationTime(samples.Frame(court));
  }
  samples.Report(state);
  ReportLevel(state, court);
}
// Five falls.
BENCHMARK(BM_WholeGameEveryOpponentFallen)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
