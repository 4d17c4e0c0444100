// The tween manager against tweeny on the same work: 10,000 running float tweens per frame
// (out-quad, yoyo forever), the cost of starting one, and heap allocations in warm frames.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/tween/TweenManager.h"

#include "bench/AllocationCounter.h"

namespace {

constexpr int kRunning = 10000;
constexpr int kStartsPerRound = 1000;
constexpr float kFrame = 1.0f / 60;
// Has to be an integer: tweeny's step reads an int as milliseconds but a float as a fraction of
// the whole tween. This is the 16.67 ms of kFrame cut to whole milliseconds.
constexpr int kFrameMs = 16;

// Durations spread a little so the tweens do not turn round on the same frame.
float DurationOf(int i) {
  // Repeats every 100 tweens, from 1.00 s to 1.99 s: i = 250 gives 1 + 50 * 0.01 = 1.5 s.
  return 1.0f + static_cast<float>(i % 100) * 0.01f;
}

// Heap allocations made while `work` runs (the benchmark's own bookkeeping is left out).
template <class Work>
long long AllocationsDuring(Work&& work) {
  // Relaxed order is enough, as only the number matters and no other data is read on the strength
  // of it.
  const long long before = bench::allocations.load(std::memory_order_relaxed);
  work();
  return bench::allocations.load(std::memory_order_relaxed) - before;
}

// Time per item (one tween updated, or one started) and allocations per item or per frame.
void Report(benchmark::State& state, int perIteration, const char* timeName,
            long long allocationCount, const char* allocationName, int allocationsPer) {
  state.SetItemsProcessed(state.iterations() * perIteration);
  // Multiplied by the iterations, divided by the time and then inverted, this comes out as seconds
  // per item: frames of 50 us with 10,000 tweens show 5 ns each.
  state.counters[timeName] = benchmark::Counter(
      perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // `allocationsPer` is 1 for a figure per frame and the round's size for one per start: 3,000
  // allocations in 3 rounds of 1,000 starts show 1.
  state.counters[allocationName] = static_cast<double>(allocationCount) /
                                   static_cast<double>(state.iterations() * allocationsPer);
}

class FloatTweens {
 public:
  explicit FloatTweens(int count) : values_(static_cast<std::size_t>(count)) {}

  engine::Tween Start(int i) {
    // The getter and setter keep this raw pointer, so `i` must be below the count and `values_`
    // must not be resized while tweens run.
    float* value = &values_[static_cast<std::size_t>(i)];
    return tweens_.To(
        *owner_, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, DurationOf(i));
  }
  // Steps the whole engine, so the measured frame also holds whatever else the engine does in one.
  void Step() { engine_.Step(kFrame); }
  engine::TweenManager& tweens() { return tweens_; }
  float* values() { return values_.data(); }

 private:
  engine::Engine engine_;
  // Members initialise in declaration order, so this and the owner must stay below `engine_`.
  engine::TweenManager& tweens_ = engine::TweenManager::Of(engine_);
  engine::GameObject* owner_ = engine_.scene().CreateObject("Owner");
  std::vector<float> values_;
};

void BM_ManagerFrame(benchmark::State& state) {
  FloatTweens tweens(kRunning);
  for (int i = 0; i < kRunning; ++i) tweens.Start(i).SetLoops(-1, engine::LoopType::Yoyo);
  // A few frames outside the measured loop, so that first-frame allocations stay out of the count.
  for (int frame = 0; frame < 3; ++frame) tweens.Step();
  long long allocated = 0;
  for (auto _ : state) {
    allocated += AllocationsDuring([&] { tweens.Step(); });
    benchmark::DoNotOptimize(tweens.values());
  }
  Report(state, kRunning, "per_tween", allocated, "allocs_per_frame", 1);
}
BENCHMARK(BM_ManagerFrame);

void BM_TweenyFrame(benchmark::State& state) {
  std::vector<float> values(kRunning);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kRunning);
  for (int i = 0; i < kRunning; ++i)
    tweens.push_back(tweeny::from(0.0f)
                         .to(1.0f)
                         .during(static_cast<int>(DurationOf(i) * 1000))
                         .via(tweeny::easing::quadraticOut));
  // tweeny has no loops: turning round at either end stands in for an endless yoyo.
  auto frame = [&] {
    // Stores each value, then flips the direction at an end. A 1000 ms tween reaches 992 ms on
    // step 62, is clamped at its end on step 63 and runs backward from step 64.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
      values[i] = tweens[i].step(kFrameMs);
      if (tweens[i].progress() >= 1.0f)
        tweens[i].backward();
      else if (tweens[i].progress() <= 0.0f)
        tweens[i].forward();
    }
  };
  for (int i = 0; i < 3; ++i) frame();
  long long allocated = 0;
  for (auto _ : state) {
    allocated += AllocationsDuring(frame);
    benchmark::DoNotOptimize(values.data());
  }
  Report(state, kRunning, "per_tween", allocated, "allocs_per_frame", 1);
}
BENCHMARK(BM_TweenyFrame);

void BM_ManagerStart(benchmark::State& state) {
  FloatTweens tweens(kStartsPerRound);
  auto startRound = [&] {
    for (int i = 0; i < kStartsPerRound; ++i) tweens.Start(i).SetId(1);
  };
  // All tweens of a round share id 1, so one Kill reaches them. The callers keep this out of the
  // timing and the allocation count, which then cover starting alone.
  auto clearRound = [&] {
    tweens.tweens().Kill(1);
    tweens.Step();
  };
  startRound();  // warms the pool
  clearRound();
  long long allocated = 0;
  for (auto _ : state) {
    allocated += AllocationsDuring(startRound);
    state.PauseTiming();
    clearRound();
    state.ResumeTiming();
  }
  Report(state, kStartsPerRound, "per_start", allocated, "allocs_per_start", kStartsPerRound);
}
BENCHMARK(BM_ManagerStart);

void BM_TweenyStart(benchmark::State& state) {
  std::vector<tweeny::tween<float>> tweens;
  // Room for a full round, which clear() keeps, so push_back does not reallocate and the count
  // shows only what building the tweens allocates.
  tweens.reserve(kStartsPerRound);
  auto startRound = [&] {
    for (int i = 0; i < kStartsPerRound; ++i)
      tweens.push_back(tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut));
  };
  long long allocated = 0;
  for (auto _ : state) {
    allocated += AllocationsDuring(startRound);
    state.PauseTiming();
    tweens.clear();
    state.ResumeTiming();
  }
  Report(state, kStartsPerRound, "per_start", allocated, "allocs_per_start", kStartsPerRound);
}
BENCHMARK(BM_TweenyStart);

}  // namespace
