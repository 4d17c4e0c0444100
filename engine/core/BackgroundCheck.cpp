/*
 * A worker thread repeats the check and publishes each answer through one atomic, so readers take
 * no lock; the mutex serves only the interruptible wait.
 */
#include "engine/core/BackgroundCheck.h"

namespace engine {

BackgroundCheck::BackgroundCheck(std::function<bool()> check, std::chrono::milliseconds interval)
    : check_(std::move(check)),
      interval_(interval),
      thread_([this](std::stop_token stop) { Run(std::move(stop)); }) {}

BackgroundCheck::~BackgroundCheck() {
  thread_.request_stop();  // wakes the wait below through its stop token
  thread_.join();
}

std::optional<bool> BackgroundCheck::Latest() const {
  const int answer = latest_.load(std::memory_order_acquire);
  if (answer == kNone) return std::nullopt;
  return answer == kYes;
}

void BackgroundCheck::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    lock.unlock();
    latest_.store(check_() ? kYes : kNo, std::memory_order_release);
    lock.lock();
    // The predicate is constantly false, so a spurious wake does not cut the interval short; the
    // timeout or a stop request ends the wait.
    wake_.wait_for(lock, stop, interval_, [] { return false; });
  }
}

}  // namespace engine
