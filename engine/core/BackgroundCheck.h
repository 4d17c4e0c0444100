#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

// Runs a slow yes/no check (a system call, a file probe) on a thread of its own, at once and
// then every `interval`, so that the frame only ever reads the latest answer. The check must
// be safe to call from that thread. Destroying the object stops and joins the thread, waiting
// for a check under way to finish.
class BackgroundCheck {
 public:
  BackgroundCheck(std::function<bool()> check, std::chrono::milliseconds interval);
  ~BackgroundCheck();
  BackgroundCheck(const BackgroundCheck&) = delete;
  BackgroundCheck& operator=(const BackgroundCheck&) = delete;

  // The answer of the last finished check; empty until the first one ends.
  // Without threads the check runs here, once `interval` has passed since the last.
  std::optional<bool> Latest() const;

 private:
  void Run();

  enum Answer : int { kNone, kNo, kYes };

  std::function<bool()> check_;
  std::chrono::milliseconds interval_;
  mutable std::atomic<int> latest_{kNone};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;                                    // guarded by mutex_
  mutable std::chrono::steady_clock::time_point checkedAt_;  // without threads
  std::thread thread_;  // last, so that it starts after everything it uses is built
};

}  // namespace engine
