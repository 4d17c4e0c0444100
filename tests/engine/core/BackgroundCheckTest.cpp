#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "engine/core/BackgroundCheck.h"

namespace {

using namespace std::chrono_literals;
using engine::BackgroundCheck;

// Waits, boundedly, for the check's thread to publish `expected`.
bool Publishes(const BackgroundCheck& check, bool expected) {
  for (int tries = 0; tries < 10000; ++tries) {
    if (check.Latest() == expected) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

TEST(BackgroundCheckTest, AnswersFromItsOwnThreadOnceTheFirstCheckEnds) {
  std::promise<bool> gate;
  std::shared_future<bool> answer = gate.get_future().share();
  std::atomic<std::thread::id> ranOn;
  BackgroundCheck check(
      [&] {
        ranOn = std::this_thread::get_id();
        return answer.get();
      },
      1h);
  EXPECT_EQ(check.Latest(), std::nullopt);  // the check is held at the gate
  gate.set_value(false);
  EXPECT_TRUE(Publishes(check, false));
  EXPECT_NE(ranOn.load(), std::this_thread::get_id());
}

TEST(BackgroundCheckTest, ChecksAgainEveryIntervalAndStopsWhenDestroyed) {
  std::atomic<bool> online = true;
  std::atomic<int> calls = 0;
  {
    BackgroundCheck check(
        [&] {
          ++calls;
          return online.load();
        },
        1ms);
    EXPECT_TRUE(Publishes(check, true));
    online = false;
    EXPECT_TRUE(Publishes(check, false));
  }
  const int afterStop = calls;
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(calls, afterStop);  // joined, not left running
  EXPECT_GE(afterStop, 2);
}

TEST(BackgroundCheckTest, DestroyingItDuringALongWaitDoesNotWaitItOut) {
  std::atomic<int> calls = 0;
  {
    BackgroundCheck check([&] { return ++calls > 0; }, 24h);
    EXPECT_TRUE(Publishes(check, true));
  }  // would hang here for a day if the stop did not wake the wait
  EXPECT_EQ(calls, 1);
}

}  // namespace
