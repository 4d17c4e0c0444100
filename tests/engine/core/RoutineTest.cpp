#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/HeadlessDriver.h"
#include "engine/time/Time.h"

namespace {

class Owner : public engine::Behaviour {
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
  engine::Routine EveryFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++fired;
      co_await engine::NextFrame();
    }
  }
  engine::Routine Until(const bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
    ++fired;
  }
};

class RoutineTest : public testing::Test {
 protected:
  engine::Engine engine;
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

TEST(ClockTest, FixedStepsFollowScaledTimeWithinTheClamp) {
  struct Case {
    float timeScale;
    float realDelta;
    int fixedSteps;
  };
  const Case cases[] = {{1, 0.1f, 5}, {0.5f, 0.1f, 2}, {0, 0.1f, 0}, {1, 10.0f, 16}};
  for (const Case& c : cases) {
    engine::Engine engine;
    struct Counter : engine::Behaviour {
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

TEST(ClockTest, TimeScaleChangesTakeEffectNextFrameAndNegativeIsIgnored) {
  engine::Engine engine;
  engine.Step(0.1f);
  engine::Time::SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(engine.clock().deltaTime(), 0.1f);
  engine::Time::SetTimeScale(-2);
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(engine.clock().deltaTime(), 0.05f);
}

// Out of focus, frames go on but no time passes: no wait of either kind, no fixed step. The
// first frame back counts its own delta only.
TEST_F(RoutineTest, OutOfFocusNeitherGameNorRealWaitsAdvance) {
  struct Stepper : engine::Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* stepper = object->AddComponent<Stepper>();
  std::vector<bool> changes;
  engine.focusChanged().Add([&changes](bool focused) { changes.push_back(focused); });
  owner->StartRoutine(owner->AfterGameSeconds(0.15f));
  owner->StartRoutine(owner->AfterRealSeconds(0.15f));
  driver.RunFrames(1);
  engine.SetFocused(false);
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
