/*
 * Checks how coroutines started on a component wait, resume and end. Owner supplies the routine
 * bodies and counts its progress in fired, which the tests read after running frames of 0.1
 * seconds. The engine's count of live routines shows whether one was really dropped rather than
 * merely waiting. The clock tests cover what the waits rest on: scaled and real time, the cap on
 * long frames, fixed steps and loss of focus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace {

// Each body raises fired at the point a test wants to see reached, so the count tells how far a
// routine got.
class Owner : public engine::Behaviour {
  ENGINE_COMPONENT(Owner, engine::Behaviour);

 public:
  int fired = 0;
  engine::Routine AfterGameSeconds(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ++fired;
  }
  engine::Routine AfterRealSeconds(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    ++fired;
  }
  // Counts before it waits, so the first count happens inside StartRoutine. After the last count
  // one more frame is needed for the body to leave the loop and end.
  engine::Routine EveryFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++fired;
      co_await engine::NextFrame();
    }
  }
  // The flag is read through the pointer each time the condition is polled, so it must outlive the
  // routine.
  engine::Routine Until(const bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
    ++fired;
  }
  engine::Routine ThrowAtOnce() {
    ++fired;
    throw std::runtime_error("broken body");
    // Never reached, but its presence makes this function a coroutine. Without it the exception
    // would leave the plain call, before StartRoutine had a routine to handle.
    co_return;
  }
  engine::Routine ThrowAfterAFrame() {
    co_await engine::NextFrame();
    ++fired;
    throw std::runtime_error("broken body");
  }
  // The condition switches off the owner's object and then reports true, so the routine is dropped
  // in the middle of its own poll. The count after the wait must not be reached.
  engine::Routine UntilHidesItsOwner() {
    co_await engine::WaitUntil([this] {
      gameObject().SetActive(false);
      return true;
    });
    ++fired;
  }
  engine::Routine UntilThrows() {
    co_await engine::WaitUntil([this]() -> bool {
      ++fired;
      throw std::runtime_error("broken condition");
    });
    // A large step, so that a body resumed after the throw would show as 101 instead of 1.
    fired += 100;
  }
};

// Collects log lines for the length of a test.
class LogLines {
 public:
  // SetSink hands back the sink it replaces, which the destructor puts back. The new sink captures
  // this object, so it must be gone before the object is.
  LogLines()
      : previous_(engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
          lines_.push_back({level, std::string(line)});
        })) {}
  ~LogLines() { engine::Log::SetSink(previous_); }
  int Count(engine::Log::Level level, std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
      return line.first == level && line.second.find(text) != std::string::npos;
    }));
  }
  std::size_t size() const { return lines_.size(); }

 private:
  engine::Log::Sink previous_;
  std::vector<std::pair<engine::Log::Level, std::string>> lines_;
};

class RoutineTest : public testing::Test {
 protected:
  engine::Engine engine;
  // Each frame lasts 0.1 seconds, so ten frames make one second of real time.
  engine::HeadlessDriver driver{engine, 0.1f};
  engine::GameObject* object = engine.scene().CreateObject("Owner");
  Owner* owner = object->AddComponent<Owner>();
};

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWait) {
  owner->StartRoutine(owner->EveryFrame(3));
  EXPECT_EQ(owner->fired, 1);
  driver.RunFrames(5);
  EXPECT_EQ(owner->fired, 3);
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, ZeroWaitCompletesOnALaterFrame) {
  owner->StartRoutine(owner->AfterGameSeconds(0));
  EXPECT_EQ(owner->fired, 0);
  driver.RunFrames(1);
  EXPECT_EQ(owner->fired, 1);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameWaitsWhileRealWaitsRun) {
  engine::Time::SetTimeScale(0);
  owner->StartRoutine(owner->AfterGameSeconds(1));
  // Far more than the awaited second passes in real time, but at scale 0 game time stands still.
  // The real-time wait started next ends on its tenth frame, 0.9 seconds being too short, and the
  // held game wait ends only once the scale is back at 1.
  driver.RunFor(1.5f);
  EXPECT_EQ(owner->fired, 0);
  owner->StartRoutine(owner->AfterRealSeconds(1));
  driver.RunFrames(9);
  EXPECT_EQ(owner->fired, 0);
  driver.RunFrames(1);
  EXPECT_EQ(owner->fired, 1);
  engine::Time::SetTimeScale(1);
  driver.RunFor(1.05f);
  EXPECT_EQ(owner->fired, 2);
}

TEST_F(RoutineTest, DeactivationDropsRoutinesButDisablingDoesNot) {
  owner->StartRoutine(owner->AfterGameSeconds(0.5f));
  // Disabling the component leaves its routine running, so the count still rises. Deactivating the
  // object further down drops the routine for good: activating it again does not bring it back,
  // and the count stays at 1.
  owner->SetEnabled(false);
  driver.RunFor(0.6f);
  EXPECT_EQ(owner->fired, 1);

  owner->StartRoutine(owner->AfterGameSeconds(0.5f));
  object->SetActive(false);
  object->SetActive(true);
  driver.RunFor(1);
  EXPECT_EQ(owner->fired, 1);
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerDropsItsRoutines) {
  bool flag = false;
  owner->StartRoutine(owner->Until(&flag));
  engine::GameObject::Destroy(object);
  // The frame carries out the destruction. The flag is set only afterwards, so a routine that had
  // survived would now resume on a component that is gone.
  driver.RunFrames(1);
  flag = true;
  driver.RunFrames(2);
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, WaitUntilResumesWhenTheConditionHolds) {
  bool flag = false;
  owner->StartRoutine(owner->Until(&flag));
  driver.RunFrames(3);
  EXPECT_EQ(owner->fired, 0);
  flag = true;
  driver.RunFrames(1);
  EXPECT_EQ(owner->fired, 1);
}

// One way for a routine to fail: the body to start, the text expected in the log, and the value
// fired must have at the end.
struct Failure {
  const char* name;
  engine::Routine (*routine)(Owner&);
  const char* message;
  int fired;
};

// GoogleTest calls this to show a parameter in its messages; without it the raw bytes of the
// struct would be printed.
void PrintTo(const Failure& failure, std::ostream* out) {
  *out << failure.name;
}

class RoutineFailureTest : public RoutineTest, public testing::WithParamInterface<Failure> {};

TEST_P(RoutineFailureTest, AThrowEndsTheRoutineLoggedOnce) {
  const Failure& failure = GetParam();
  LogLines log;
  // For the body that throws at once the exception arises inside this call and must be caught
  // there. The others throw while frames run, and the frames after that must not log the failure
  // again.
  owner->StartRoutine(failure.routine(*owner));
  driver.RunFrames(5);
  EXPECT_EQ(engine.routines().size(), 0u);
  EXPECT_EQ(owner->fired, failure.fired) << "the body never goes on past the throw";
  EXPECT_EQ(log.Count(engine::Log::Level::Error, failure.message), 1);
  EXPECT_EQ(log.Count(engine::Log::Level::Error, "'Owner'"), 1);
}

// The empty first argument means no prefix to the suite name. The last function names each test
// after its Failure, so those names must be unique and hold only characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    , RoutineFailureTest,
    testing::Values(
        Failure{"BodyAtOnce", [](Owner& o) { return o.ThrowAtOnce(); }, "broken body", 1},
        Failure{"BodyLater", [](Owner& o) { return o.ThrowAfterAFrame(); }, "broken body", 1},
        Failure{"WaitCondition", [](Owner& o) { return o.UntilThrows(); }, "broken condition", 1}),
    [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

TEST_F(RoutineTest, AConditionThatHidesItsOwnerEndsTheRoutineWithoutResumingIt) {
  owner->StartRoutine(owner->UntilHidesItsOwner());
  driver.RunFrames(1);
  EXPECT_EQ(owner->fired, 0);
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRunsNothingAndSaysSo) {
  LogLines log;
  object->SetActive(false);
  // The result 0 stands for no routine started. The request is not kept for later either:
  // activating the object and running frames leaves the count at 0, and the one log line is the
  // warning.
  EXPECT_EQ(owner->StartRoutine(owner->EveryFrame(3)), 0u);
  EXPECT_EQ(owner->fired, 0);
  object->SetActive(true);
  driver.RunFrames(3);
  EXPECT_EQ(owner->fired, 0);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(log.Count(engine::Log::Level::Warning, "'Owner'"), 1);
}

TEST(ClockTest, FixedStepsFollowScaledTimeWithinTheClamp) {
  struct Case {
    float timeScale;
    float realDelta;
    int fixedSteps;
  };
  // The counts fit a fixed step of 0.02 seconds: 0.1 holds five, and half speed leaves 0.05, which
  // holds two. The ten-second frame is first cut to a third of a second, which holds sixteen.
  const Case cases[] = {{1, 0.1f, 5}, {0.5f, 0.1f, 2}, {0, 0.1f, 0}, {1, 10.0f, 16}};
  for (const Case& c : cases) {
    // A new engine for each case, so that time left over from one case's fixed steps cannot add a
    // step to the next.
    engine::Engine engine;
    struct Counter : engine::Behaviour {
      ENGINE_COMPONENT(Counter, engine::Behaviour);
      int steps = 0;
      void FixedUpdate() override { ++steps; }
    };
    auto* counter = engine.scene().CreateObject("C")->AddComponent<Counter>();
    engine.clock().SetTimeScale(c.timeScale);
    engine.Step(c.realDelta);
    EXPECT_EQ(counter->steps, c.fixedSteps) << "scale " << c.timeScale << " delta " << c.realDelta;
    EXPECT_LE(engine.clock().unscaledDeltaTime(), 1.0f / 3.0f);
  }
}

TEST_F(RoutineTest, AHitchCapsTheGameStepButNotRealTime) {
  engine::Time::SetTimeScale(0.5f);
  owner->StartRoutine(owner->AfterRealSeconds(1.5f));
  owner->StartRoutine(owner->AfterGameSeconds(1.5f));
  // One frame of two seconds. Real time counts all of it, so the 1.5-second real wait ends. The
  // frame's delta is capped at 1/3, and half speed makes that 1/6 of game time, far short of the
  // other wait.
  engine.Step(2.0f);
  const engine::Clock& clock = engine.clock();
  EXPECT_DOUBLE_EQ(clock.unscaledTime(), 2.0);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 6.0f);
  EXPECT_NEAR(clock.time(), 1.0 / 6.0, 1e-6);
  EXPECT_EQ(owner->fired, 1) << "the real-time wait is over, the game-time one is not";
}

TEST(ClockTest, TimeScaleChangesTakeEffectNextFrameAndNegativeIsIgnored) {
  engine::Engine engine;
  engine.Step(0.1f);
  engine::Time::SetTimeScale(0.5f);
  // The frame already stepped keeps its delta of 0.1. The rejected -2 leaves the scale at 0.5, so
  // the next frame gives 0.05.
  EXPECT_FLOAT_EQ(engine.clock().deltaTime(), 0.1f);
  engine::Time::SetTimeScale(-2);
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(engine.clock().deltaTime(), 0.05f);
}

// Out of focus, frames go on but no time passes: no wait of either kind, no fixed step. The
// first frame back counts its own delta only.
TEST_F(RoutineTest, OutOfFocusNeitherGameNorRealWaitsAdvance) {
  struct Stepper : engine::Behaviour {
    ENGINE_COMPONENT(Stepper, engine::Behaviour);
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* stepper = object->AddComponent<Stepper>();
  std::vector<bool> changes;
  engine.focusChanged().Add([&changes](bool focused) { changes.push_back(focused); });
  // Both waits have 0.05 seconds to go after the first frame. Five seconds out of focus must not
  // use that up, and a single frame back in focus must.
  owner->StartRoutine(owner->AfterGameSeconds(0.15f));
  owner->StartRoutine(owner->AfterRealSeconds(0.15f));
  driver.RunFrames(1);
  engine.SetFocused(false);
  // Repeating the same state is no change, so the listener hears one false and, later, one true.
  engine.SetFocused(false);
  const double gameTime = engine.clock().time(), realTime = engine.clock().unscaledTime();
  const int steps = stepper->steps;
  driver.RunFor(5);
  EXPECT_EQ(owner->fired, 0);
  EXPECT_EQ(engine.clock().time(), gameTime);
  EXPECT_EQ(engine.clock().unscaledTime(), realTime);
  EXPECT_EQ(stepper->steps, steps);
  EXPECT_FALSE(engine.focused());

  engine.SetFocused(true);
  driver.RunFrames(1);
  EXPECT_EQ(owner->fired, 2);
  EXPECT_NEAR(engine.clock().unscaledTime(), realTime + 0.1, 1e-6);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
