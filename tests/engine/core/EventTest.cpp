#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(EventTest, ChangesDuringDispatchTakeEffectAfterIt) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  engine::Event<int>::Token second = 0;
  event.Add([&](int) {
    calls.push_back("first");
    event.Remove(second);
    event.Add([&](int) { calls.push_back("added"); });
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.Remove(event.Add([](int) {}));
  event.Invoke(2);
  EXPECT_EQ(calls.front(), "first");
  EXPECT_EQ(calls.back(), "added");
}

TEST(EventTest, ThrowingListenerIsLoggedAndTheOthersRun) {
  engine::Event<> event;
  std::vector<std::string> lines;
  auto previous = engine::Log::SetSink(
      [&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  bool secondRan = false;
  event.Add([] { throw std::runtime_error("boom"); });
  event.Add([&] { secondRan = true; });
  event.Invoke();
  engine::Log::SetSink(previous);
  EXPECT_TRUE(secondRan);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeIt) {
  engine::Random::QueueDraws({0.0f, 0.9999f, 1.0f});
  EXPECT_EQ(engine::Random::Range(1, 6), 1);
  EXPECT_EQ(engine::Random::Range(1, 6), 5);
  EXPECT_FLOAT_EQ(engine::Random::Range(0.8f, 1.2f), 1.2f);
  engine::Random::Seed(7);
  const int first = engine::Random::Range(0, 1000);
  engine::Random::Seed(7);
  EXPECT_EQ(engine::Random::Range(0, 1000), first);
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
}

}  // namespace
