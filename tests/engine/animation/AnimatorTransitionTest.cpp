/*
 * Steers an animator through a controller centred on Idle by setting parameters, and checks which
 * state it ends up in. Locomotion() builds the controller, the fixture writes it and attaches an
 * animator, and a test sets parameters, runs for a while and reads the current state's name. The
 * table tries each kind of condition and its limits; the tests after it follow how long a trigger
 * lasts, transitions from Any, and Rebind.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/animation/AnimatorFixture.h"

namespace {

using nlohmann::json;

// Each clip lasts one second, so exit times and normalized times can be read as seconds.
json State(const std::string& name, bool loop = true) {
  return {{"name", name}, {"clip", {{"length", 1}}}, {"loop", loop}};
}

json From(const std::string& from, const std::string& to, std::vector<json> conditions) {
  return {{"from", from}, {"to", to}, {"conditions", conditions}};
}

// The comparison becomes the key itself: ("Lives", "greater", 5) gives {"parameter": "Lives",
// "greater": 5}. Trigger conditions have no comparison and are written out by hand.
json Condition(const std::string& parameter, const std::string& comparison, const json& value) {
  return {{"parameter", parameter}, {comparison, value}};
}

// Idle leads to one state per kind of condition; Any leads to Dead and Hurt.
json Locomotion() {
  // Exit times count passes of the clip: the looping Idle leaves for Bored after two, while Shoot,
  // which plays once, returns to Idle at its end.
  json transitions = {
      From("Idle", "Shoot", {{{"parameter", "Shoot"}}}),
      From("Idle", "Run", {Condition("Running", "equals", true)}),
      From("Idle", "Out", {Condition("Lives", "equals", 0)}),
      From("Idle", "Bonus", {Condition("Lives", "greater", 5)}),
      From("Idle", "Sprint", {Condition("Speed", "greater", 4.5)}),
      From("Idle", "Crawl", {Condition("Speed", "less", -1)}),
      {{"from", "Idle"}, {"to", "Bored"}, {"exitTime", 2}},
      From("Run", "Idle", {Condition("Running", "equals", false)}),
      {{"from", "Shoot"}, {"to", "Idle"}, {"exitTime", 1}},
      From("Any", "Dead", {{{"parameter", "Die"}}}),
      From("Any", "Hurt", {Condition("Hurt", "equals", true)}),
  };
  // The defaults satisfy no condition out of Idle: 3 lives is neither 0 nor above 5, and speed 0.5
  // is neither above 4.5 nor below -1. Changing them would break the cases that expect Idle to
  // stay. Run is listed first so that the default state has to come from "defaultState", not from
  // the order.
  return {{"parameters",
           {{{"name", "Shoot"}, {"kind", "trigger"}},
            {{"name", "Die"}, {"kind", "trigger"}},
            {{"name", "Running"}, {"kind", "bool"}},
            {{"name", "Hurt"}, {"kind", "bool"}},
            {{"name", "Lives"}, {"kind", "int"}, {"default", 3}},
            {{"name", "Speed"}, {"kind", "float"}, {"default", 0.5}}}},
          {"defaultState", "Idle"},
          {"states",
           {State("Run"), State("Idle"), State("Shoot", false), State("Out"), State("Bonus"),
            State("Sprint"), State("Crawl"), State("Bored"), State("Dead", false),
            State("Hurt", false)}},
          {"transitions", transitions}};
}

class AnimatorTransitionFixture : public AnimatorFixture {
 protected:
  // No frame is run here, so tests can set parameters before the animator's first step.
  AnimatorTransitionFixture() {
    Write("Controllers/Locomotion", Locomotion());
    animator = MakeAnimator("Controllers/Locomotion");
  }
  engine::Animator* animator;
};

struct TransitionCase {
  const char* name;
  std::function<void(engine::Animator&)> set;
  float seconds;
  const char* expected;
  friend void PrintTo(const TransitionCase& c, std::ostream* out) { *out << c.name; }
};

class AnimatorTransitionTest : public AnimatorTransitionFixture,
                               public testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitionTest, ConditionLeadsToItsState) {
  const TransitionCase& c = GetParam();
  // Applied before the first frame, so the values must still be in force when the first transition
  // is decided.
  c.set(*animator);
  driver.RunFor(c.seconds);
  EXPECT_EQ(animator->currentStateName(), c.expected);
}

using A = engine::Animator;
// Both "greater" limits are strict: 5 lives and speed 4.5 stay in Idle. In the same way 1.5 s is
// short of the two passes needed for Bored, while 2.1 s is past them.
INSTANTIATE_TEST_SUITE_P(
    , AnimatorTransitionTest,
    testing::Values(
        TransitionCase{"NothingSet", [](A&) {}, 1.5f, "Idle"},
        TransitionCase{"Trigger", [](A& a) { a.SetTrigger("Shoot"); }, 0.1f, "Shoot"},
        TransitionCase{"TriggerReset",
                       [](A& a) {
                         a.SetTrigger("Shoot");
                         // With no frame in between, the trigger is gone before any transition can
                         // look at it.
                         a.ResetTrigger("Shoot");
                       },
                       0.1f, "Idle"},
        TransitionCase{"BoolEquals", [](A& a) { a.SetBool("Running", true); }, 0.1f, "Run"},
        TransitionCase{"ByHash", [](A& a) { a.SetBool(A::StringToHash("Running"), true); }, 0.1f,
                       "Run"},
        TransitionCase{"IntEquals", [](A& a) { a.SetInteger("Lives", 0); }, 0.1f, "Out"},
        TransitionCase{"IntGreater", [](A& a) { a.SetInteger("Lives", 6); }, 0.1f, "Bonus"},
        TransitionCase{"IntNotGreater", [](A& a) { a.SetInteger("Lives", 5); }, 0.1f, "Idle"},
        TransitionCase{"FloatGreater", [](A& a) { a.SetFloat("Speed", 5); }, 0.1f, "Sprint"},
        TransitionCase{"FloatLess", [](A& a) { a.SetFloat("Speed", -2); }, 0.1f, "Crawl"},
        TransitionCase{"FloatBetween", [](A& a) { a.SetFloat("Speed", 4.5f); }, 0.1f, "Idle"},
        TransitionCase{"ExitTimeAfterTwoPasses", [](A&) {}, 2.1f, "Bored"},
        TransitionCase{"AnyState", [](A& a) { a.SetTrigger("Die"); }, 0.1f, "Dead"}),
    [](const testing::TestParamInfo<TransitionCase>& info) { return info.param.name; });

using AnimatorTriggerTest = AnimatorTransitionFixture;

TEST_F(AnimatorTriggerTest, TransitionConsumesItsTriggerOnce) {
  animator->SetTrigger("Shoot");
  driver.RunFor(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Shoot");
  // Reading a trigger as a bool tells whether it is still waiting; taking the transition has
  // cleared it.
  EXPECT_FALSE(animator->GetBool("Shoot"));
  // Back to Idle after the shot, and no second shot from the same trigger.
  driver.RunFor(1.5f);
  // Shoot ends after one second, leaving roughly 0.6 s in Idle. That is too short for Bored, so
  // any other name here would mean that the trigger fired again.
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTriggerTest, TriggerWaitsForAStateThatTakesIt) {
  animator->SetBool("Running", true);
  driver.RunFor(0.1f);
  animator->SetTrigger("Shoot");
  // Run has no transition on "Shoot", so the trigger must stay set for the whole second.
  driver.RunFor(1);
  EXPECT_EQ(animator->currentStateName(), "Run");
  EXPECT_TRUE(animator->GetBool("Shoot"));
  animator->SetBool("Running", false);
  // Two frames leave room for two transitions: Run to Idle, then Idle to Shoot with the trigger
  // that was kept.
  driver.RunFrames(2);
  EXPECT_EQ(animator->currentStateName(), "Shoot");
}

// Hurt is entered from Run, not from the default state. Its bool stays true, so the Any transition
// matches on each later frame; re-entering each time would hold the clip time near zero.
TEST_F(AnimatorTriggerTest, AnyStateReachesFromEveryStateWithoutRestartingItsTarget) {
  animator->SetBool("Running", true);
  driver.RunFor(0.1f);
  animator->SetBool("Hurt", true);
  driver.RunFor(0.5f);
  EXPECT_EQ(animator->currentStateName(), "Hurt");
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 0.05f) << "the held bool must not restart Hurt";
}

TEST_F(AnimatorTriggerTest, RebindRestoresTheDefaultStateAndParameters) {
  // Six lives also allow Idle to Bonus, but Dead is reached either way, since Any applies from
  // Bonus as well.
  animator->SetInteger("Lives", 6);
  animator->SetFloat("Speed", 2);
  animator->SetTrigger("Die");
  driver.RunFor(0.5f);
  ASSERT_EQ(animator->currentStateName(), "Dead");
  // Takes effect at once: the state, time and parameters below are read before another frame runs.
  animator->Rebind();
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
  EXPECT_EQ(animator->GetInteger("Lives"), 3);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
  // One more frame shows that nothing was left over: a pending "Die" or six lives would move the
  // animator out of Idle.
  driver.RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

}  // namespace
