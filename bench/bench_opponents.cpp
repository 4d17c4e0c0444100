// The shipped game, headless, on its busiest map: one whole frame with every opponent running
// at the player (heap allocations per frame: the promise is none), and one whole frame in the
// first two seconds after every opponent has been knocked down at once, the bones falling as
// ragdolls (the frame time to hold against the 16.7 ms of a 60 fps frame); and the animation
// pass alone over every animator of that court (the figures' clips, the crowd, the HUD).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/ShippedCourt.h"
#include "engine/animation/AnimationSystem.h"

namespace {

void BM_FrameWithOpponentsRunning(benchmark::State& state) {
  bench::ShippedCourt court("hoops-bench-opp.db");
  court.StartEveryOpponent();
  int running = 0;
  for (game::Opponent* opponent : court.Opponents()) running += opponent->CanMove();
  state.counters["opponents_running"] = running;
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { court.driver.RunFrames(1); });
}
// Ten seconds of play: the chasers are still on their way.
BENCHMARK(BM_FrameWithOpponentsRunning)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_AnimationPassWithOpponentsRunning(benchmark::State& state) {
  bench::ShippedCourt court("hoops-bench-opp.db");
  court.StartEveryOpponent();
  engine::AnimationSystem& animation = engine::AnimationSystem::Of(court.engine);
  for (auto _ : state) animation.Advance(bench::kFrame, bench::kFrame);
}
// Ten seconds of the clips.
BENCHMARK(BM_AnimationPassWithOpponentsRunning)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEveryOpponentFallen(benchmark::State& state) {
  bench::ShippedCourt court("hoops-bench-opp.db");
  court.StartEveryOpponent();
  court.KnockEveryOpponentDown();
  for (auto _ : state) court.driver.RunFrames(1);
  state.counters["ragdolls"] = static_cast<double>(court.Opponents().size());
}
// The first two seconds of the fall, while the bones tumble and collide.
BENCHMARK(BM_FrameWithEveryOpponentFallen)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
