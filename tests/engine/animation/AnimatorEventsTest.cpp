/*
 * Checks which events an Animator fires, and when, as frames of chosen length step over them.
 * ClipWithEvents builds a clip without curves, WriteSingleClip stores it in a controller, and
 * Listen records the names in fired and the latest event in last. The tests set the frame delta or
 * time scale, run frames and compare counts, for one-shot and looping clips and for handlers that
 * throw, are removed or disable their animator.
 */
#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace {

using nlohmann::json;

json ClipWithEvents(float length, const json& events) {
  return {{"length", length}, {"events", events}};
}

class AnimatorEventsTest : public AnimatorFixture {
 protected:
  // Counts the animator's events by handler name.
  void Listen(engine::Animator* animator, const std::string& name) {
    animator->AddEventHandler(name, [this](const engine::AnimationEvent& event) {
      fired.push_back(event.name);
      last = event;
    });
  }
  int Fired(const std::string& name) const {
    return static_cast<int>(std::count(fired.begin(), fired.end(), name));
  }
  std::vector<std::string> fired;
  engine::AnimationEvent last;
};

TEST_F(AnimatorEventsTest, FrameSteppingOverTheEventFiresItOnceWithItsArguments) {
  WriteSingleClip(
      "Controllers/Once",
      ClipWithEvents(
          1,
          {{{"time", 0.5}, {"handler", "Bounce"}, {"string", "left"}, {"float", 2.5}, {"int", 7}}}),
      false);
  engine::Animator* animator = MakeAnimator("Controllers/Once");
  Listen(animator, "Bounce");
  // Two frames of 0.245 s reach 0.49 s, just short of the event at 0.5 s; the next, of 0.02 s,
  // reaches 0.51 s and crosses it.
  driver.SetFrameDelta(0.245f);
  driver.RunFrames(2);
  EXPECT_EQ(Fired("Bounce"), 0) << "at " << animator->normalizedTime();
  driver.SetFrameDelta(0.02f);
  driver.RunFrames(1);
  EXPECT_EQ(Fired("Bounce"), 1);
  EXPECT_EQ(last.stringValue, "left");
  EXPECT_FLOAT_EQ(last.floatValue, 2.5f);
  EXPECT_EQ(last.intValue, 7);
  // Held at its end, a one-shot clip fires nothing more.
  driver.RunFor(2);
  EXPECT_EQ(Fired("Bounce"), 1);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

TEST_F(AnimatorEventsTest, SlowMotionDelaysTheEventToItsGameTime) {
  WriteSingleClip("Controllers/Slow", ClipWithEvents(1, {{{"time", 0.5}, {"handler", "Bounce"}}}),
                  false);
  engine::Animator* animator = MakeAnimator("Controllers/Slow");
  // Negative means not fired yet, which no real time can be mistaken for.
  double firedAtRealTime = -1;
  animator->AddEventHandler("Bounce", [&](const engine::AnimationEvent&) {
    firedAtRealTime = engine::Time::unscaledTime();
  });
  engine::Time::SetTimeScale(0.2f);
  ASSERT_TRUE(driver.RunUntil([&] { return firedAtRealTime >= 0; }, 5));
  // 0.5 s of clip at a fifth of the speed: 2.5 s of real time, give or take a frame.
  EXPECT_NEAR(firedAtRealTime, 2.5, 1.0 / 60 + 1e-4);
}

struct LoopCase {
  const char* name;
  float frameDelta;
  float clipLength;
  int frames;
  int expectedPasses;  // passes begun in frames * frameDelta seconds
  int expectedMiddles;
  friend void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }
};

class AnimatorLoopEventsTest : public AnimatorEventsTest,
                               public testing::WithParamInterface<LoopCase> {};

TEST_P(AnimatorLoopEventsTest, EachEventFiresOncePerPass) {
  const LoopCase& c = GetParam();
  WriteSingleClip(
      "Controllers/Loop",
      ClipWithEvents(c.clipLength, {{{"time", 0}, {"handler", "Start"}},
                                    {{"time", c.clipLength / 2}, {"handler", "Middle"}}}),
      true);
  engine::Animator* animator = MakeAnimator("Controllers/Loop");
  Listen(animator, "Start");
  Listen(animator, "Middle");
  driver.SetFrameDelta(c.frameDelta);
  driver.RunFrames(c.frames);
  EXPECT_EQ(Fired("Start"), c.expectedPasses);
  EXPECT_EQ(Fired("Middle"), c.expectedMiddles);
  // Normalized time is not wrapped on a loop: 11 frames of 0.3 s on a one-second clip give 3.3.
  EXPECT_NEAR(animator->normalizedTime(), c.frames * c.frameDelta / c.clipLength, 1e-3);
}

// The first two cases play 3.3 passes: Start fires at 0, 1, 2 and 3, Middle at 0.5, 1.5 and 2.5.
// The third plays 1.08 s of a 0.1 s clip, 10.8 passes at 2.7 a frame, so Start fires at passes 0
// to 10 and Middle at 0.5 to 10.5, 11 times each.
INSTANTIATE_TEST_SUITE_P(, AnimatorLoopEventsTest,
                         testing::Values(LoopCase{"SmoothFrames", 1.0f / 60, 1, 198, 4, 3},
                                         LoopCase{"FramesAcrossTheLoopEnd", 0.3f, 1, 11, 4, 3},
                                         LoopCase{"SeveralPassesPerFrame", 0.27f, 0.1f, 4, 11, 11}),
                         [](const testing::TestParamInfo<LoopCase>& info) {
                           return info.param.name;
                         });

class Bouncer : public engine::Behaviour {
  ENGINE_COMPONENT(Bouncer, engine::Behaviour);

 public:
  // The Animator must already be on the same object when this runs, as the result of the lookup is
  // used unchecked.
  void Awake() override {
    token = GetComponent<engine::Animator>()->AddEventHandler(
        "Bounce", [this](const engine::AnimationEvent&) { ++bounces; });
  }
  engine::Animator::HandlerToken token = 0;
  int bounces = 0;
};

TEST_F(AnimatorEventsTest, HandlersOfBehavioursRunGuardedAndCanBeRemoved) {
  WriteSingleClip("Controllers/Bounce",
                  ClipWithEvents(0.5f, {{{"time", 0.25}, {"handler", "Bounce"}}}), true);
  engine::GameObject* player = engine.scene().CreateObject("Player");
  engine::Animator* animator = MakeAnimator("Controllers/Bounce", player);
  // This handler throws at 0.25 s and 0.75 s of the first second. Both throws are logged, and the
  // Bouncer's handler still gets both events.
  animator->AddEventHandler(
      "Bounce", [](const engine::AnimationEvent&) { throw std::runtime_error("broken handler"); });
  auto* bouncer = player->AddComponent<Bouncer>();
  driver.RunFor(1);
  EXPECT_EQ(bouncer->bounces, 2) << "a throwing handler stops no other";
  EXPECT_EQ(LinesContaining(engine::Log::Level::Error, "broken handler"), 2);
  // The clip loops on and would add two more bounces in the next second, so an unchanged count
  // shows that the token removed the handler.
  animator->RemoveEventHandler(bouncer->token);
  driver.RunFor(1);
  EXPECT_EQ(bouncer->bounces, 2);
}

TEST_F(AnimatorEventsTest, AHandlerThatDisablesTheAnimatorStopsTheRestOfTheStep) {
  WriteSingleClip("Controllers/Two",
                  ClipWithEvents(1, {{{"time", 0.2}, {"handler", "First"}},
                                     {{"time", 0.3}, {"handler", "Second"}}}),
                  false);
  engine::Animator* animator = MakeAnimator("Controllers/Two");
  animator->AddEventHandler(
      "First", [animator](const engine::AnimationEvent&) { animator->SetEnabled(false); });
  Listen(animator, "Second");
  // One frame of 0.32 s crosses both events, so Second is already due when First disables the
  // animator. The two further frames show that it is not delivered late.
  driver.SetFrameDelta(0.32f);
  driver.RunFrames(3);
  EXPECT_EQ(Fired("Second"), 0);
}

}  // namespace
