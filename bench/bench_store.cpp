// The end-of-frame commit of the key-value store next to a store that rewrites a whole JSON
// file with fsync on every commit. Reports p50/p99/max of one commit, how many went over
// 1 ms, and C++ allocations per commit on the frame's thread.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace {
// Per thread: the checkpoint thread's own allocations are not the frame's.
thread_local long long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// The counting operator new hands out malloc blocks, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

// A save with some substance: both stores hold the same keys.
constexpr int kSavedKeys = 200;
// Time between two commits, as between frames (shorter than a real frame to keep the run
// short); background checkpoints get the gaps a game would give them.
constexpr auto kFrameGap = std::chrono::milliseconds(2);

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "bench-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path = pattern;
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
};

// Rewrites everything on each commit, durable the usual way: write a temporary file, fsync
// it, rename it over the old one, fsync the folder.
class WholeFileStore {
 public:
  explicit WholeFileStore(fs::path file) : file_(std::move(file)) {}
  void SetInt(const std::string& key, int value) { values_[key] = value; }
  void Commit() {
    const std::string text = values_.dump();
    const fs::path temporary = file_.string() + ".tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0 || write(descriptor, text.data(), text.size()) < 0 || fsync(descriptor) != 0)
      throw std::runtime_error("cannot write " + temporary.string());
    close(descriptor);
    fs::rename(temporary, file_);
    SyncFolder();
  }

 private:
  void SyncFolder() const {
    const int folder = open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || fsync(folder) != 0) throw std::runtime_error("cannot sync " + file_.string());
    close(folder);
  }

  fs::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

// Wall time of each commit, for percentiles (benchmark's mean hides stalls).
class CommitTimes {
 public:
  explicit CommitTimes(std::size_t expected) { micros_.reserve(expected); }
  template <class F>
  void Time(benchmark::State& state, F&& commit) {
    const auto start = std::chrono::steady_clock::now();
    commit();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    micros_.push_back(elapsed.count() * 1e6);
  }
  void Report(benchmark::State& state, long long allocationsDuring, int failed = 0) {
    std::sort(micros_.begin(), micros_.end());
    state.counters["p50_us"] = At(0.50);
    state.counters["p99_us"] = At(0.99);
    state.counters["max_us"] = micros_.back();
    state.counters["over_1ms"] = static_cast<double>(
        micros_.end() - std::upper_bound(micros_.begin(), micros_.end(), 1000.0));
    state.counters["allocs_per_commit"] =
        static_cast<double>(allocationsDuring) / static_cast<double>(micros_.size());
    state.counters["failed"] = failed;
  }

 private:
  double At(double fraction) const {
    return micros_[static_cast<std::size_t>(fraction * static_cast<double>(micros_.size() - 1))];
  }
  std::vector<double> micros_;
};

std::string SavedKey(int index) {
  return "level" + std::to_string(index) + ".bestScore";
}

void BM_StoreFrameCommit(benchmark::State& state) {
  TempFolder folder;
  auto store = engine::KeyValueStore::Open(folder.path / "store.db");
  for (int i = 0; i < kSavedKeys; ++i) store->SetInt(SavedKey(i), i);
  store->Flush();
  CommitTimes times(static_cast<std::size_t>(state.max_iterations));
  int value = 0;
  int failed = 0;  // flushes that left changes unwritten
  const long long before = allocations;
  for (auto _ : state) {
    times.Time(state, [&] {
      store->SetInt("coins", ++value);
      store->Flush();
    });
    failed += store->pending() ? 1 : 0;
    std::this_thread::sleep_for(kFrameGap);
  }
  times.Report(state, allocations - before, failed);
}
// Enough frames for several checkpoints to run alongside.
BENCHMARK(BM_StoreFrameCommit)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WholeFileCommit(benchmark::State& state) {
  TempFolder folder;
  WholeFileStore store(folder.path / "store.json");
  for (int i = 0; i < kSavedKeys; ++i) store.SetInt(SavedKey(i), i);
  store.Commit();
  CommitTimes times(static_cast<std::size_t>(state.max_iterations));
  int value = 0;
  const long long before = allocations;
  for (auto _ : state) {
    times.Time(state, [&] {
      store.SetInt("coins", ++value);
      store.Commit();
    });
  }
  times.Report(state, allocations - before);
}
BENCHMARK(BM_WholeFileCommit)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
