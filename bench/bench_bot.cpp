// The autoplay bot's look at the game, which the whole-game benchmark leaves out of its frames,
// five seconds into the busiest level: the view read into the bot's ring of views, and beside it
// the same entries made as the state dump's JSON (what the bot read before it had views).
// Counters:
//   opponents     how many opponents the view holds
//   buttons       how many active buttons it holds
//   allocations   heap allocations per look: none once the ring has its room
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string_view>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/DelayedView.h"
#include "app/GameSession.h"
#include "app/StateDump.h"
#include "bench/AllocationCounter.h"
#include "bench/ShippedCourt.h"

namespace {

std::unique_ptr<app::GameSession> BusiestLevelPlayed() {
  constexpr int kFramesBefore = 300;
  app::CommandLine line;
  line.autoplay = true;
  line.assetRoot = HOOPS_ASSET_DIR;
  line.seed = 1;
  line.level = bench::FindBusiestLevel().level;
  auto session = std::make_unique<app::GameSession>(line);
  int frames = 0;
  session->SetFrameStepper([&session, &frames] {
    session->driver().RunFrames(1);
    return ++frames < kFramesBefore;
  });
  std::ostringstream lines;
  app::AutoplayBot(*session, {}, lines).Run();
  session->SetFrameStepper(nullptr);
  return session;
}

void BM_BotLook(benchmark::State& state) {
  const std::unique_ptr<app::GameSession> session = BusiestLevelPlayed();
  // The clock stands still between these looks: a delay would keep every view.
  app::DelayedView view(app::BotSkill{}.reactionSeconds);
  const auto look = [&] { view.Take([&](app::GameView& now) { now.Read(*session); }); };
  look();
  state.counters["allocations"] = bench::AllocationsPerFrame(state, look);
  state.counters["opponents"] = static_cast<double>(view.latest().opponents.size());
  state.counters["buttons"] = static_cast<double>(view.latest().buttons.size());
}
BENCHMARK(BM_BotLook)->Unit(benchmark::kMicrosecond);

void BM_BotLookAsJson(benchmark::State& state) {
  constexpr std::string_view kViewEntries[] = {
      "state",     "timeScale", "time",  "realTime", "level",    "map",
      "buttons",   "player",    "ball",  "hoop",     "allies",   "opponents",
      "obstacles", "abilities", "gauge", "minigame", "freeThrow"};
  const std::unique_ptr<app::GameSession> session = BusiestLevelPlayed();
  state.counters["allocations"] = bench::AllocationsPerFrame(
      state, [&] { benchmark::DoNotOptimize(app::StateDump::Capture(*session, kViewEntries)); });
}
BENCHMARK(BM_BotLookAsJson)->Unit(benchmark::kMicrosecond);

}  // namespace
