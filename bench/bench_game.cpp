// The whole game headless (logic, physics, tweens, animators, particles) against Bullet alone:
// Bullet's own step is timed inside each game frame through its profile zones, so the
// baseline is the very world the game steps, in the same run, with no engine code in it.
// Once as a minute of play by the autoplay bot from the busiest level on (it meets every
// opponent on its way, beats them and shoots at the hoop; the frames timed are those in play,
// its looks at the game between frames are not), once in the first two seconds after every
// opponent of the busiest level has fallen as a ragdoll. Counters:
//   x_bullet           game time over Bullet's step time for the same frames
//   bullet_us          Bullet's step in a frame, on average
//   x_realtime         seconds of game played per second of one core
//   p99_frame_us       99th percentile of the game frames
//   allocations_per_frame  heap allocations of a frame in play, on average
//   allocating_frames  how many of those frames allocated at all (events such as a tackle
//                      or the first play of a sound, not the steady run)
// The benchmark's own time is the game frame alone (manual time).
#include <benchmark/benchmark.h>

#include <LinearMath/btQuickprof.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "bench/AllocationCounter.h"
#include "bench/ShippedCourt.h"

namespace {

using States = game::Game::States;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration span) {
  return std::chrono::duration<double>(span).count();
}

// Bullet's step, timed from its outermost profile zone (the simulation step inside
// stepSimulation, which adds only the kinematic bodies' velocities and gravity around it);
// every other zone only counts depth.
class BulletClock {
 public:
  BulletClock()
      : enter_(btGetCurrentEnterProfileZoneFunc()), leave_(btGetCurrentLeaveProfileZoneFunc()) {
    btSetCustomEnterProfileZoneFunc(&Enter);
    btSetCustomLeaveProfileZoneFunc(&Leave);
  }
  ~BulletClock() {
    btSetCustomEnterProfileZoneFunc(enter_);
    btSetCustomLeaveProfileZoneFunc(leave_);
  }
  BulletClock(const BulletClock&) = delete;
  BulletClock& operator=(const BulletClock&) = delete;

  // Bullet's step time since the last call.
  static double Take() { return std::exchange(total_, 0.0); }

 private:
  static void Enter(const char* name) {
    if (depth_++ == 0 && std::strcmp(name, "internalSingleStepSimulation") == 0)
      start_ = Clock::now();
  }
  static void Leave() {
    if (--depth_ == 0 && start_) total_ += Seconds(Clock::now() - *start_);
    if (depth_ == 0) start_.reset();
  }

  btEnterProfileZoneFunc* enter_;
  btLeaveProfileZoneFunc* leave_;
  static inline int depth_ = 0;
  static inline std::optional<Clock::time_point> start_;
  static inline double total_ = 0;
};

// Per-frame samples of the frames in play, kept in storage reserved up front, so keeping
// them allocates nothing.
class FrameSamples {
 public:
  explicit FrameSamples(std::size_t frames) { game_.reserve(frames); }

  // One frame of the whole game.
  void Frame(engine::HeadlessDriver& driver) {
    const long long before = bench::allocations.load();
    const auto start = Clock::now();
    driver.RunFrames(1);
    const double frame = Seconds(Clock::now() - start);
    const long long allocated = bench::allocations.load() - before;
    const double bullet = BulletClock::Take();
    if (game::VantorBehaviour::GAME->state() != States::Playing) return;
    allocations_ += allocated;
    allocatingFrames_ += allocated > 0;
    game_.push_back(frame);
    gameTotal_ += frame;
    bulletTotal_ += bullet;
  }

  std::size_t frames() const { return game_.size(); }
  double meanFrame() const { return game_.empty() ? 0 : gameTotal_ / game_.size(); }

  void Report(benchmark::State& state) {
    const double frames = static_cast<double>(game_.size());
    state.counters["x_bullet"] = bulletTotal_ > 0 ? gameTotal_ / bulletTotal_ : 0;
    state.counters["bullet_us"] = frames > 0 ? bulletTotal_ / frames * 1e6 : 0;
    state.counters["x_realtime"] = gameTotal_ > 0 ? bench::kFrame * frames / gameTotal_ : 0;
    state.counters["p99_frame_us"] = Percentile(0.99) * 1e6;
    state.counters["allocations_per_frame"] =
        frames > 0 ? static_cast<double>(allocations_) / frames : 0;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames_);
    state.counters["frames"] = frames;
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
  double gameTotal_ = 0;
  double bulletTotal_ = 0;
  long long allocations_ = 0;
  long long allocatingFrames_ = 0;
};

void ReportLevel(benchmark::State& state, const bench::BusiestLevel& busiest) {
  state.counters["level"] = busiest.level;
  state.counters["opponents_and_obstacles"] = busiest.crowding;
  state.SetLabel(busiest.map);
}

// The bot from the busiest level on, on a store in memory.
app::CommandLine BotLine(int level) {
  app::CommandLine line;
  line.autoplay = true;
  line.autoplayLevels = app::CommandLine::kMaxLevels;
  line.assetRoot = HOOPS_ASSET_DIR;
  line.seed = 1;
  line.level = level;
  return line;
}

constexpr std::size_t kMinuteOfPlay = 3600;

void BM_WholeGame(benchmark::State& state) {
  const bench::BusiestLevel busiest = bench::FindBusiestLevel();
  const app::CommandLine line = BotLine(busiest.level);
  app::GameSession session(line);
  FrameSamples samples(kMinuteOfPlay);
  const BulletClock bullet;
  // The bot stops as it would when a window closes.
  session.SetFrameStepper([&] {
    samples.Frame(session.driver());
    return samples.frames() < kMinuteOfPlay;
  });
  std::ostringstream lines;
  int levels = 0;
  for (auto _ : state) {
    app::AutoplayBot::Options options;
    options.levels = line.autoplayLevels;
    app::AutoplayBot bot(session, options, lines);
    bot.Run();
    levels = bot.report().played();
    state.SetIterationTime(samples.meanFrame());
  }
  samples.Report(state);
  state.counters["levels_ended"] = levels;
  ReportLevel(state, busiest);
}
BENCHMARK(BM_WholeGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WholeGameEveryOpponentFallen(benchmark::State& state) {
  constexpr int kFallFrames = 120;  // the first two seconds, while the bones tumble and collide
  bench::ShippedCourt court("hoops-bench-game-fallen.db");
  FrameSamples samples(static_cast<std::size_t>(state.max_iterations));
  const BulletClock bullet;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFallFrames == 0) {
      court.Restart();
      court.StartEveryOpponent();
      court.KnockEveryOpponentDown();
      BulletClock::Take();
    }
    const auto start = Clock::now();
    samples.Frame(court.driver);
    state.SetIterationTime(Seconds(Clock::now() - start));
  }
  samples.Report(state);
  ReportLevel(state, court.busiest());
}
// Five falls.
BENCHMARK(BM_WholeGameEveryOpponentFallen)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
