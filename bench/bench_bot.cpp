// The autoplay bot's look at the game, which the whole-game benchmark leaves out of its frames:
// the dump of the entries the bot reads, made and dropped, five seconds into the busiest level.
// Counters:
//   opponents   how many opponents the dump lists
//   buttons     how many active buttons it lists
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "bench/ShippedCourt.h"

namespace {

void BM_BotLook(benchmark::State& state) {
  constexpr int kFramesBefore = 300;
  app::CommandLine line;
  line.autoplay = true;
  line.assetRoot = HOOPS_ASSET_DIR;
  line.seed = 1;
  line.level = bench::FindBusiestLevel().level;
  app::GameSession session(line);
  int frames = 0;
  session.SetFrameStepper([&] {
    session.driver().RunFrames(1);
    return ++frames < kFramesBefore;
  });
  std::ostringstream lines;
  app::AutoplayBot(session, {}, lines).Run();
  for (auto _ : state)
    benchmark::DoNotOptimize(app::StateDump::Capture(session, app::AutoplayBot::kSeenEntries));
  const nlohmann::json seen = app::StateDump::Capture(session, app::AutoplayBot::kSeenEntries);
  state.counters["opponents"] = static_cast<double>(seen["opponents"].size());
  state.counters["buttons"] = static_cast<double>(seen["buttons"].size());
}
BENCHMARK(BM_BotLook)->Unit(benchmark::kMicrosecond);

}  // namespace
