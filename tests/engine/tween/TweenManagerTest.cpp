/*
 * Runs tweens through the engine's frame loop and compares the values they leave with ones worked
 * out by hand. A linear tween from 0 to 10 over one second moves 1.25 per frame of 1/8 s, which is
 * the base for many numbers here. Tests change tweens between frames or from inside callbacks,
 * then run on to see that values stay put and completions do not repeat. The manager's active
 * count shows whether ended tweens were let go.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::EaseType;
using engine::LoopType;
using engine::TweenPass;
using engine::TweenTime;

class Holder : public engine::Component {
  ENGINE_COMPONENT(Holder, engine::Component);

 public:
  float value = 0;
};

// Frames of 1/8 s keep the expected values exact.
class TweenManagerTest : public testing::Test {
 protected:
  Holder* MakeHolder() { return engine.scene().CreateObject("Target")->AddComponent<Holder>(); }
  // Tweens made here share one getter type and one setter type, while lambdas written inside a
  // test have types of their own.
  engine::Tween TweenValue(Holder* target, float end, float duration) {
    return tweens.To(
        *target, [target] { return target->value; }, [target](float v) { target->value = v; }, end,
        duration);
  }
  engine::Tween Linear(float end, float duration) {
    return TweenValue(holder, end, duration).SetEase(EaseType::Linear);
  }

  // Order matters: the members below are initialized from the engine, and MakeHolder needs its
  // scene.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine, 0.125f};
  engine::TweenManager& tweens = engine::TweenManager::Of(engine);
  Holder* holder = MakeHolder();
  int completions = 0;
};

TEST_F(TweenManagerTest, StartIsReadAtTheFirstUpdateAndTheDefaultEaseIsOutQuad) {
  TweenValue(holder, 10, 1);
  holder->value = 2;  // after creation, before the first update
  driver.RunFrames(4);
  // Four frames are half the duration, where OutQuad stands at 1 - 0.5 * 0.5 = 0.75. From 2 to 10
  // that gives 8; a start read at creation would give 7.5.
  EXPECT_FLOAT_EQ(holder->value, 2 + 8 * 0.75f);
}

struct LoopCase {
  int loops;
  LoopType type;
  int probeFrames;
  float probeValue;
  float endValue;
};

TEST_F(TweenManagerTest, LoopsEndWhereTheirLastPlayEnds) {
  // One play takes 4 frames, so 5 frames are a quarter into the second play and 9 a quarter into
  // the third.
  const LoopCase cases[] = {
      {4, LoopType::Yoyo, 5, 7.5f, 0},      // the second play runs back
      {3, LoopType::Yoyo, 9, 2.5f, 10},     // the third runs forward again
      {2, LoopType::Restart, 5, 2.5f, 10},  // the second starts over
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops");
    holder->value = 0;
    completions = 0;
    Linear(10, 0.5f).SetLoops(c.loops, c.type).OnComplete([this] { ++completions; });
    driver.RunFrames(c.probeFrames);
    EXPECT_FLOAT_EQ(holder->value, c.probeValue);
    // Runs the rest of all plays, for 4 loops 16 - 5 = 11 frames, so the tween must be complete by
    // here.
    driver.RunFrames(4 * c.loops - c.probeFrames);
    EXPECT_FLOAT_EQ(holder->value, c.endValue);
    EXPECT_EQ(completions, 1);
    driver.RunFrames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0);
  }
}

TEST_F(TweenManagerTest, RealTimeRunsAtFullSpeedWhileGameTimeCrawls) {
  Holder* realTime = MakeHolder();
  engine::Time::SetTimeScale(0.02f);
  Linear(10, 1);
  TweenValue(realTime, 10, 1)
      .SetEase(EaseType::Linear)
      .SetUpdate(TweenPass::Frame, TweenTime::Real)
      .OnComplete([this] { ++completions; });
  driver.RunFrames(8);
  EXPECT_FLOAT_EQ(realTime->value, 10);
  EXPECT_EQ(completions, 1);
  // One second of frames is 0.02 s of game time, so the plain tween gets to 0.2.
  EXPECT_NEAR(holder->value, 10 * 0.02f, 1e-4f);
}

TEST_F(TweenManagerTest, FixedPassStandsStillWhileTimeIsStopped) {
  engine::Time::SetTimeScale(0);
  Linear(10, 1).SetUpdate(TweenPass::Fixed);
  driver.RunFrames(8);
  EXPECT_EQ(holder->value, 0);
  engine::Time::SetTimeScale(1);
  driver.RunFrames(4);
  // Half a second has passed, but fixed steps need not line up with frames, hence the tolerance.
  // Five more frames make 1.125 s, past the end, so the last value can be compared exactly.
  EXPECT_NEAR(holder->value, 5, 0.2f);
  driver.RunFrames(5);
  EXPECT_EQ(holder->value, 10);
}

TEST_F(TweenManagerTest, KillWithoutCompletingLeavesTheValueAndSkipsCompletion) {
  Linear(10, 1).OnComplete([this] { ++completions; });
  driver.RunFrames(4);
  // Kill returns how many tweens it ended. The value stays at 5, where four frames had brought it.
  EXPECT_EQ(tweens.Kill(*holder), 1);
  driver.RunFrames(8);
  EXPECT_FLOAT_EQ(holder->value, 5);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0);
}

struct CompleteCase {
  int loops;
  LoopType type;
  int framesBeforeKill;
  float endValue;
};

TEST_F(TweenManagerTest, KillCompletingJumpsToTheEndOfAllLoopsAndCompletesOnce) {
  // Plays start from 1. An even number of yoyo plays ends there again, while restarts end at 10
  // however many there are.
  const CompleteCase cases[] = {
      {4, LoopType::Yoyo, 2, 1},  // back where it began
      {3, LoopType::Restart, 2, 10},
      {1, LoopType::Restart, 0, 10},  // never updated: reads its start, then ends
  };
  for (const CompleteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops after " << c.framesBeforeKill);
    holder->value = 1;
    completions = 0;
    Linear(10, 1).SetLoops(c.loops, c.type).SetId(7).OnComplete([this] { ++completions; });
    driver.RunFrames(c.framesBeforeKill);
    EXPECT_EQ(tweens.Kill(7, true), 1);
    EXPECT_FLOAT_EQ(holder->value, c.endValue);
    EXPECT_EQ(completions, 1);
    driver.RunFrames(4);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenManagerTest, CompletionMayStartTheNextTweenOnTheSameTarget) {
  Linear(1, 0.5f).OnComplete([this] {
    // Kills by the very target whose tween is completing, so the manager has to cope with tweens
    // ending and starting in the middle of a pass.
    tweens.Kill(*holder);
    Linear(5, 0.5f).OnComplete([this] { ++completions; });
  });
  driver.RunFrames(4);
  EXPECT_FLOAT_EQ(holder->value, 1);  // the new tween first moves in the next pass
  driver.RunFrames(2);
  // Two frames of four, starting from 1, give 1 + 4 * 0.5 = 3.
  EXPECT_FLOAT_EQ(holder->value, 3);
  driver.RunFrames(4);
  EXPECT_FLOAT_EQ(holder->value, 5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, DestroyedTargetEndsSilently) {
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });
  int updates = 0;
  Linear(10, 1).OnUpdate([&] { ++updates; }).OnComplete([this] { ++completions; });
  driver.RunFrames(2);
  engine::Ref<Holder> target(holder);
  engine::GameObject::Destroy(&holder->gameObject());
  driver.RunFrames(1);
  ASSERT_FALSE(target);
  // Taken after the frame in which the target went away, so an update during that frame would
  // still be allowed.
  const int updatesWhileAlive = updates;
  driver.RunFrames(10);
  // The sink refers to the local `errors`, so it has to be replaced before that goes out of scope.
  engine::Log::SetSink(previous);
  EXPECT_EQ(updates, updatesWhileAlive);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, FailingSetterEndsOnlyItsOwnTween) {
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });
  // Never assigned, so using it in the setter fails.
  engine::Ref<Holder> missing;
  tweens.To(
      *holder, [] { return 0.0f; }, [missing](float v) { missing->value = v; }, 1.0f, 1);
  Linear(10, 1).OnComplete([this] { ++completions; });
  driver.RunFrames(10);
  engine::Log::SetSink(previous);
  EXPECT_EQ(completions, 1);
  // Ten frames and one error: the failed tween is ended, not tried again, and the other one on the
  // same target completes.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("tween update"), std::string::npos);
}

TEST_F(TweenManagerTest, SetterFailingMidPlayEndsOnlyItsOwnTween) {
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });
  // One setter type for all three, so that they play side by side as tweens of one kind.
  auto setterFailingAt = [](Holder* target, int failingCall) {
    // Calls are counted from 1, so a failingCall of 0 never throws. The count lives in the lambda,
    // hence `mutable`. The throw comes before the assignment, so a failing third call leaves the
    // value of the second, 2 * 1.25 = 2.5.
    return [target, failingCall, calls = 0](float v) mutable {
      if (++calls == failingCall) throw std::runtime_error("setter failed");
      target->value = v;
    };
  };
  const std::vector<Holder*> targets{holder, MakeHolder(), MakeHolder()};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Holder* target = targets[i];
    tweens
        .To(
            *target, [target] { return target->value; }, setterFailingAt(target, i == 1 ? 3 : 0),
            10.0f, 1)
        .SetEase(EaseType::Linear);
  }
  driver.RunFrames(4);
  engine::Log::SetSink(previous);
  EXPECT_FLOAT_EQ(targets[0]->value, 5);
  EXPECT_FLOAT_EQ(targets[1]->value, 2.5f);  // its third write failed
  EXPECT_FLOAT_EQ(targets[2]->value, 5);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(tweens.activeCount(), 2);
}

TEST_F(TweenManagerTest, HandlesStillReachTheirTweensAfterNeighboursEnd) {
  Holder* second = MakeHolder();
  Holder* third = MakeHolder();
  Holder* fourth = MakeHolder();
  engine::Tween first = Linear(10, 1);
  engine::Tween other =  // an action of another kind among them
      tweens
          .To(
              *second, [second] { return second->value; }, [second](float v) { second->value = v; },
              10.0f, 1)
          .SetEase(EaseType::Linear);
  engine::Tween middle = TweenValue(third, 10, 1).SetEase(EaseType::Linear);
  engine::Tween last = TweenValue(fourth, 10, 1).SetEase(EaseType::Linear);
  driver.RunFrames(2);
  first.Kill();
  driver.RunFrames(1);  // the first one is gone and the others closed up behind it
  // Uses a handle made before the first tween went away, so it must still mean `third` and not a
  // neighbour. Completing sets 10 at once.
  middle.Kill(true);
  driver.RunFrames(1);
  EXPECT_FLOAT_EQ(holder->value, 2.5f);
  EXPECT_FLOAT_EQ(second->value, 5);
  EXPECT_FLOAT_EQ(third->value, 10);
  EXPECT_FLOAT_EQ(fourth->value, 5);
  EXPECT_TRUE(other.IsActive());
  EXPECT_TRUE(last.IsActive());
  last.SetUpdate(TweenPass::Late);
  driver.RunFrames(1);
  other.Kill(true);
  EXPECT_FLOAT_EQ(second->value, 10);
  // Five frames in all, the last one in the Late pass, give 6.25. Completing `other` must not
  // touch it.
  EXPECT_FLOAT_EQ(fourth->value, 6.25f);
  last.Kill(true);
  EXPECT_FLOAT_EQ(fourth->value, 10);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, TweenMovedDuringAPassLeavesNothingBehindInIt) {
  engine::Tween moved = Linear(10, 1).SetUpdate(TweenPass::Late);
  // Asks for the switch while the Late pass is running, and again on later updates, even after
  // `moved` has been killed.
  TweenValue(MakeHolder(), 1, 2).SetUpdate(TweenPass::Late).OnUpdate([&moved] {
    moved.SetUpdate(TweenPass::Frame);
  });
  driver.RunFrames(4);
  EXPECT_FLOAT_EQ(holder->value, 5);
  moved.Kill();
  driver.RunFrames(4);
  EXPECT_FLOAT_EQ(holder->value, 5);
  // The one left is the two-second tween, which is half way after 8 frames.
  EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenManagerTest, ChangingPassKeepsOneUpdatePerFrame) {
  engine::Tween tween = Linear(10, 1);
  driver.RunFrames(2);
  tween.SetUpdate(TweenPass::Late);
  driver.RunFrames(2);
  // One update per frame, whichever pass does it: two and two make 4 * 1.25 = 5. An extra update
  // in the frame of the change would show as 6.25.
  EXPECT_FLOAT_EQ(holder->value, 5);
  tween.SetUpdate(TweenPass::Frame);
  tween.SetUpdate(TweenPass::Late);  // back before it was ever moved
  driver.RunFrames(2);
  // The two switches cancel out, so six frames in all give 7.5.
  EXPECT_FLOAT_EQ(holder->value, 7.5f);
}

}  // namespace
