// One animation pass over 50 animators, each looping a clip with three curves on its
// children and one event. Reports the time per animator and heap allocations per pass.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"

#include "bench/AllocationCounter.h"

namespace {

constexpr int kAnimators = 50;
// At this step the 0.8 second clip takes 48 passes to loop, so an animator fires its event about
// once in 48 passes.
constexpr float kFrame = 1.0f / 60;

// The first and last keys of each curve are equal, so the loop has no jump. The ball falls from
// height 1 to 0.1 at 0.4 seconds, the moment of the Bounce event, and is back at 1 by 0.8.
nlohmann::json Dribble() {
  using nlohmann::json;
  const auto key = [](float time, const json& value) {
    return json{{"time", time}, {"value", value}};
  };
  return {{"length", 0.8},
          {"curves",
           {{{"path", "Ball"},
             {"property", "localPosition"},
             {"interpolation", "smooth"},
             {"keys", {key(0, {0.3, 1, 0.2}), key(0.4, {0.3, 0.1, 0.2}), key(0.8, {0.3, 1, 0.2})}}},
            {{"path", "Body/ArmRight"},
             {"property", "localEulerAngles"},
             {"keys", {key(0, {-20, 0, 0}), key(0.4, {30, 0, 0}), key(0.8, {-20, 0, 0})}}},
            {{"path", "Body"},
             {"property", "localScale"},
             {"keys", {key(0, {1, 1, 1}), key(0.4, {1.02, 0.97, 1.02}), key(0.8, {1, 1, 1})}}}}},
          {"events", {{{"time", 0.4}, {"handler", "Bounce"}}}}};
}

void WriteController(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "Controllers");
  // Dribbling defaults to true and the one transition needs it false, so the animators stay in the
  // looping state for the whole measurement.
  const nlohmann::json controller = {
      {"parameters", {{{"name", "Dribbling"}, {"kind", "bool"}, {"default", true}}}},
      {"states", {{{"name", "Dribble"}, {"clip", Dribble()}, {"loop", true}}, {{"name", "Stand"}}}},
      {"transitions",
       {{{"from", "Dribble"},
         {"to", "Stand"},
         {"conditions", {{{"parameter", "Dribbling"}, {"equals", false}}}}}}}};
  // The temporary stream closes at the end of this statement, so the file is complete before an
  // animator loads it.
  std::ofstream(root / "Controllers/Dribbler.json") << controller.dump();
}

void BM_AnimatorPass(benchmark::State& state) {
  // The process id in the folder name keeps two runs at the same time from sharing, or deleting,
  // each other's files.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("hoops-bench-anim-" + std::to_string(::getpid()));
  WriteController(root);
  long long bounces = 0;
  {
    // The inner scope destroys the engine before its asset folder is removed, and before
    // `bounces`, which the handlers hold by reference, goes away.
    engine::Engine engine;
    engine::Assets::Of(engine).SetRoot(root);
    for (int i = 0; i < kAnimators; ++i) {
      // The names and nesting must match the curve paths in Dribble, which are relative to the
      // player: "Ball", "Body" and "Body/ArmRight".
      engine::GameObject* player = engine.scene().CreateObject("Player" + std::to_string(i));
      engine::GameObject* body = engine.scene().CreateObject("Body", player);
      engine.scene().CreateObject("ArmRight", body);
      engine.scene().CreateObject("Ball", player);
      auto* animator = player->AddComponent<engine::Animator>();
      // Relative to the asset root and without the .json that WriteController adds.
      animator->controller = "Controllers/Dribbler";
      animator->AddEventHandler("Bounce", [&bounces](const engine::AnimationEvent&) { ++bounces; });
    }
    engine::AnimationSystem& system = engine::AnimationSystem::Of(engine);
    system.Advance(kFrame, kFrame);  // loads the controller and binds the curves
    // Read after the first pass, so loading and binding are not counted.
    const long long before = bench::allocations.load();
    for (auto _ : state) system.Advance(kFrame, kFrame);
    const double passes = static_cast<double>(state.iterations());
    state.counters["allocs_per_pass"] =
        static_cast<double>(bench::allocations.load() - before) / passes;
    // Inverting the rate gives time per animator: a pass of 100 microseconds over 50 animators
    // shows as 2 microseconds.
    state.counters["per_animator"] = benchmark::Counter(
        kAnimators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  benchmark::DoNotOptimize(bounces);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_AnimatorPass);

}  // namespace
