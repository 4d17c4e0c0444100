// The engine's frame loop against a plain loop of virtual calls over the same objects.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/frame/Engine.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"

#include "bench/AllocationCounter.h"

namespace {

// Shared by the engine and plain loops, so their per-behaviour figures divide by the same count.
// Keep it even: BM_EngineFrameUpdating adds two objects on each of kObjects / 2 turns, and an odd
// value would create one fewer than its counter assumes.
constexpr int kObjects = 10000;

// The update is a single addition, so nearly all the time measured is the cost of reaching it.
class Spinner : public engine::Behaviour {
  ENGINE_COMPONENT(Spinner, engine::Behaviour);

 public:
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

class Climber : public engine::Behaviour {
  ENGINE_COMPONENT(Climber, engine::Behaviour);

 public:
  float height = 0;
  void Update() override { height += 0.25f; }
};

// Overrides no Update, which leaves only what a component costs a frame by being present.
class Idle : public engine::Behaviour {
  ENGINE_COMPONENT(Idle, engine::Behaviour);
};

class Waiter : public engine::Behaviour {
  ENGINE_COMPONENT(Waiter, engine::Behaviour);

 public:
  // Suspends again at once after each resumption and never finishes, so the number of live
  // routines stays constant.
  engine::Routine Forever() {
    for (;;) co_await engine::NextFrame();
  }
  engine::Routine Once() { co_await engine::WaitForSeconds(1000); }
};

template <class T>
void Populate(engine::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) engine.scene().CreateObject("o")->AddComponent<T>();
}

void BM_EngineFrameUpdating(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < kObjects / 2; ++i) {
    Populate<Spinner>(engine, 1);
    Populate<Climber>(engine, 1);
  }
  // Steps once untimed, so that first-frame work on the new objects stays out of the measurement.
  engine.Step(1.0f / 60);
  for (auto _ : state) engine.Step(1.0f / 60);
  // The library multiplies the count by the iterations, divides by the elapsed time and inverts,
  // leaving seconds per behaviour: a 50 us frame over 10000 objects gives 5e-9, or 5 ns.
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrameUpdating);

// The plain classes repeat the update bodies of Spinner and Climber, so the difference between the
// two benchmarks comes from the engine's frame.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};
// A second class, as a game has many: the loop cannot guess the one target of its calls.
struct PlainClimber : PlainBase {
  float height = 0;
  void Update() override { height += 0.25f; }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (int i = 0; i < kObjects; ++i) {
    // Alternates the classes in the order the engine benchmark creates its own.
    if (i % 2) {
      objects.push_back(std::make_unique<PlainClimber>());
    } else {
      objects.push_back(std::make_unique<PlainSpinner>());
    }
  }
  for (auto _ : state) {
    for (auto& object : objects) object->Update();
    // Makes the compiler treat the updated fields as observed, so it cannot drop or merge the
    // additions across iterations.
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_EngineFrameIdleBehaviours(benchmark::State& state) {
  engine::Engine engine;
  Populate<Idle>(engine, static_cast<int>(state.range(0)));
  engine.Step(1.0f / 60);
  for (auto _ : state) engine.Step(1.0f / 60);
}
// The run with 0 objects times an empty scene; subtracting it from the other gives the cost of
// 10000 idle behaviours.
BENCHMARK(BM_EngineFrameIdleBehaviours)->Arg(0)->Arg(kObjects);

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
  engine::Engine engine;
  Populate<Spinner>(engine, kObjects);
  auto* waiter = engine.scene().CreateObject("w")->AddComponent<Waiter>();
  // Adds 100 routines that resume every frame, so the count covers routine resumption as well as
  // updates.
  for (int i = 0; i < 100; ++i) waiter->StartRoutine(waiter->Forever());
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  state.counters["allocations_per_frame"] =
      bench::AllocationsPerFrame(state, [&] { engine.Step(1.0f / 60); });
}
BENCHMARK(BM_AllocationsPerSteadyFrame);

class Probe : public game::VantorBehaviour {
  ENGINE_COMPONENT(Probe, game::VantorBehaviour);
};

void BM_CreationWithCompleteRegistry(benchmark::State& state) {
  engine::Engine engine;
  engine.scene().CreateObject("Game")->AddComponent<game::Game>();
  engine.scene().CreateObject("Data")->AddComponent<game::DataManager>();
  engine.scene().CreateObject("Catalogue")->AddComponent<game::ResourcesManager>();
  engine.scene().CreateObject("Player")->AddComponent<game::Player>();
  engine.scene().CreateObject("Cam")->AddComponent<game::Cam>();
  // Fills the scene so that any creation cost that grows with its size shows up.
  Populate<Idle>(engine, kObjects);
  engine::GameObject* host = engine.scene().CreateObject("host");
  for (auto _ : state) {
    auto* probe = host->AddComponent<Probe>();
    benchmark::DoNotOptimize(probe);
    // Removal is untimed, and the flush is called by hand because no frame runs here; each
    // iteration then starts with no Probe left on the host.
    state.PauseTiming();
    engine::GameObject::Destroy(probe);
    engine.lifecycle().FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreationWithCompleteRegistry);

void BM_RoutineStart(benchmark::State& state) {
  engine::Engine engine;
  auto* waiter = engine.scene().CreateObject("w")->AddComponent<Waiter>();
  // Asks for 1048576, twice the 524288 routines at which the loop clears them, and does so before
  // the allocation count is first read.
  engine.routines().Reserve(1 << 20);
  long long started = 0;
  const long long before = bench::allocations.load();
  for (auto _ : state) {
    // The clock never advances in this benchmark, so no wait ends and started routines pile up
    // until StopAllRoutines.
    waiter->StartRoutine(waiter->Once());
    if (++started == (1 << 19)) {
      state.PauseTiming();
      waiter->StopAllRoutines();
      started = 0;
      state.ResumeTiming();
    }
  }
  state.counters["allocations_per_start"] =
      static_cast<double>(bench::allocations.load() - before) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoutineStart);

void BM_RoutineResume(benchmark::State& state) {
  engine::Engine engine;
  auto* waiter = engine.scene().CreateObject("w")->AddComponent<Waiter>();
  for (int i = 0; i < kObjects; ++i) waiter->StartRoutine(waiter->Forever());
  engine.Step(1.0f / 60);
  for (auto _ : state) {
    engine.clock().BeginFrame(1.0f / 60);  // a new frame, so every NextFrame wait is over
    // Runs the routine pass directly instead of a whole Step, which keeps the rest of the frame
    // out of the time per resume.
    engine.routines().RunPass();
  }
  state.counters["ns_per_resume"] = benchmark::Counter(
      kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume);

}  // namespace
