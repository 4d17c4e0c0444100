/*
 * Repeats a check on a worker thread and hands its result to readers through one atomic, while the
 * mutex and condition variable serve only to end the wait between checks early.
 */
#include "engine/core/BackgroundCheck.h"

#include "engine/core/Threads.h"

namespace engine {

BackgroundCheck::BackgroundCheck(std::function<bool()> check, std::chrono::milliseconds interval)
    : check_(std::move(check)),
      interval_(interval),
      thread_(kHasThreads ? std::thread([this] { Run(); }) : std::thread()) {}

BackgroundCheck::~BackgroundCheck() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot miss it between testing the flag and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::optional<bool> BackgroundCheck::Latest() const {
  if constexpr (!kHasThreads) {
    const auto now = std::chrono::steady_clock::now();
    if (latest_ == kNone || now - checkedAt_ >= interval_) {
      latest_ = check_() ? kYes : kNo;
      checkedAt_ = now;
    }
  }
  const int answer = latest_.load(std::memory_order_acquire);
  if (answer == kNone) return std::nullopt;
  return answer == kYes;
}

void BackgroundCheck::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Unlocked during the check, so the destructor can set the flag meanwhile.
    lock.unlock();
    latest_.store(check_() ? kYes : kNo, std::memory_order_release);
    lock.lock();
    wake_.wait_for(lock, interval_, [this] { return stopping_; });
  }
}

}  // namespace engine
