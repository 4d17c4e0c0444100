/*
 * Checks what happens to an event's listener list when it is changed around or during a dispatch,
 * and when a listener throws; a last test covers random ranges. In the table-driven part each row
 * names a function that changes the list. Listener 'a' calls it mid-dispatch, or the test calls it
 * beforehand. Every listener that runs appends its letter to one string, which is compared after
 * each of two dispatches.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(EventTest, ChangesDuringDispatchTakeEffectAfterIt) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  // Captured by reference, because the token exists only once the second listener has been added,
  // after the lambda that removes it.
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
  // This dispatch runs "first" and the listener added during the previous one. The listener that
  // "first" adds now has to wait for the next dispatch.
  EXPECT_EQ(calls.front(), "first");
  EXPECT_EQ(calls.back(), "added");
}

// Listeners 'a' and 'b'; 'a' makes the change (once, inside the first dispatch or before it)
// and then reads its own captures. They are small enough to live inside the std::function, so
// a list that moved under the running listener is read after it was freed.
struct Listeners {
  using Change = void (*)(Listeners&);
  engine::Event<> event;
  Change change = nullptr;
  bool changeDuringDispatch = false;
  bool changed = false;
  std::string calls;
  engine::Event<>::Token a = 0;
  engine::Event<>::Token b = 0;

  engine::Event<>::Token Add(char tag) {
    // Holds the address of this struct, so a Listeners must stay in place while its event can
    // still be invoked.
    return event.Add([self = this, tag] {
      if (tag == 'a' && self->changeDuringDispatch && !self->changed) {
        // Set before the change is made, because a change that dispatches again runs 'a' a second
        // time, which would otherwise recurse without end.
        self->changed = true;
        self->change(*self);
      }
      self->calls += tag;
    });
  }
};

struct ListChange {
  const char* name;
  Listeners::Change change;
  bool duringDispatch;
  // One letter per listener run, in the order they ran; an empty string means that nobody was
  // called.
  std::string firstDispatch;
  std::string secondDispatch;
};

void PrintTo(const ListChange& change, std::ostream* out) {
  *out << change.name;
}

class EventListChangeTest : public testing::TestWithParam<ListChange> {};

TEST_P(EventListChangeTest, ChangesApplyAfterTheDispatchAndNeverMoveARunningListener) {
  const ListChange& change = GetParam();
  Listeners list;
  list.change = change.change;
  list.changeDuringDispatch = change.duringDispatch;
  list.a = list.Add('a');
  list.b = list.Add('b');
  if (!change.duringDispatch) {
    change.change(list);
    list.calls.clear();
  }
  list.event.Invoke();
  EXPECT_EQ(list.calls, change.firstDispatch);
  list.calls.clear();
  list.event.Invoke();
  EXPECT_EQ(list.calls, change.secondDispatch);
  // Each remaining listener logs one letter, so the length of the second result is also the number
  // of listeners: "abc" means 3.
  EXPECT_EQ(list.event.size(), change.secondDispatch.size());
}

void AddC(Listeners& list) {
  list.Add('c');
}
void RemoveB(Listeners& list) {
  list.event.Remove(list.b);
}
void RemoveA(Listeners& list) {
  list.event.Remove(list.a);
}
// Unlike a removal, a clear acts on the running dispatch too: 'b' has not had its turn yet and is
// skipped, which leaves "a".
void Clear(Listeners& list) {
  list.event.Clear();
}
void ClearThenAddC(Listeners& list) {
  list.event.Clear();
  list.Add('c');
}
// The listener is taken out while its addition is still pending, so it must not turn up in the
// second dispatch either.
void AddCThenRemoveIt(Listeners& list) {
  list.event.Remove(list.Add('c'));
}
// The inner dispatch logs "ab", then the outer 'a' and 'b' finish, giving "abab". 'c' stays silent
// because the outer dispatch is still running when it is added.
void NestedDispatchThenAddC(Listeners& list) {
  list.event.Invoke();
  list.Add('c');
}
// The inner dispatch logs "ab", the outer 'a' still finishes and logs its letter, and the outer
// 'b' is cleared away, giving "aba".
void NestedDispatchThenClear(Listeners& list) {
  list.event.Invoke();
  list.event.Clear();
}

// Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , EventListChangeTest,
    testing::Values(
        ListChange{"AddInside", AddC, true, "ab", "abc"},
        ListChange{"AddOutside", AddC, false, "abc", "abc"},
        ListChange{"RemoveOtherInside", RemoveB, true, "ab", "a"},
        ListChange{"RemoveOtherOutside", RemoveB, false, "a", "a"},
        ListChange{"RemoveSelfInside", RemoveA, true, "ab", "b"},
        ListChange{"ClearInside", Clear, true, "a", ""},
        ListChange{"ClearOutside", Clear, false, "", ""},
        ListChange{"ClearThenAddInside", ClearThenAddC, true, "a", "c"},
        ListChange{"ClearThenAddOutside", ClearThenAddC, false, "c", "c"},
        ListChange{"AddAndRemoveInside", AddCThenRemoveIt, true, "ab", "ab"},
        ListChange{"NestedDispatchThenAdd", NestedDispatchThenAddC, true, "abab", "abc"},
        ListChange{"NestedDispatchThenClear", NestedDispatchThenClear, true, "aba", ""}),
    [](const testing::TestParamInfo<ListChange>& info) { return info.param.name; });

TEST(EventTest, ThrowingListenerIsLoggedAndTheOthersRun) {
  engine::Event<> event;
  std::vector<std::string> lines;
  auto previous = engine::Log::SetSink(
      [&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  bool secondRan = false;
  event.Add([] { throw std::runtime_error("boom"); });
  event.Add([&] { secondRan = true; });
  event.Invoke();
  // The sink writes to a local vector, so the old one goes back before the ASSERT below can leave
  // the test early.
  engine::Log::SetSink(previous);
  EXPECT_TRUE(secondRan);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeIt) {
  // The queued draws are used up in order by the next three calls: 0 gives the bottom of 1 to 6,
  // 0.9999 still gives 5, and 1 reaches the float top of 1.2.
  engine::Random::QueueDraws({0.0f, 0.9999f, 1.0f});
  EXPECT_EQ(engine::Random::Range(1, 6), 1);
  EXPECT_EQ(engine::Random::Range(1, 6), 5);
  EXPECT_FLOAT_EQ(engine::Random::Range(0.8f, 1.2f), 1.2f);
  engine::Random::Seed(7);
  const int first = engine::Random::Range(0, 1000);
  engine::Random::Seed(7);
  EXPECT_EQ(engine::Random::Range(0, 1000), first);
  // An empty integer range gives its lower end.
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
}

}  // namespace
