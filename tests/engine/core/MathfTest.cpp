/*
 * Checks the scalar helpers through a table of inputs and results, then smoothing and rotation
 * steps in tests of their own. Each table row holds a pointer to a small wrapper that gives its
 * helper the common three-float signature, so one test body serves them all. Angles are in degrees
 * throughout.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include "engine/core/Rotation.h"

namespace engine {
namespace {

struct ScalarCase {
  const char* name;
  float (*call)(float, float, float);
  // Passed in this order; rows whose helper takes two arguments leave the third at 0.
  float a, b, c;
  float expected;
};

class MathfScalar : public testing::TestWithParam<ScalarCase> {};

TEST_P(MathfScalar, GivesTheExpectedValue) {
  const ScalarCase& c = GetParam();
  // Row names contain spaces, which test names may not, so the name goes into the failure message.
  EXPECT_NEAR(c.call(c.a, c.b, c.c), c.expected, 1e-5f) << c.name;
}

float LerpCall(float a, float b, float t) {
  return Mathf::Lerp(a, b, t);
}
float LerpUnclampedCall(float a, float b, float t) {
  return Mathf::LerpUnclamped(a, b, t);
}
float MoveCall(float a, float b, float d) {
  return Mathf::MoveTowards(a, b, d);
}
// The result is not wrapped back into one turn: from 350 to 10 the short way is +20, and half of
// it gives 360, not 0.
float LerpAngleCall(float a, float b, float t) {
  return Mathf::LerpAngle(a, b, t);
}
// From 355 to 20 the short way is +25, so a step of 10 gives 365. From 10 to 15 the same step
// would pass the target, so it stops at 15.
float MoveAngleCall(float a, float b, float d) {
  return Mathf::MoveTowardsAngle(a, b, d);
}
// Gives the short way round with its sign: 10 to 350 is -20 rather than 340, and exactly half a
// turn comes out as +180.
float DeltaCall(float a, float b, float) {
  return Mathf::DeltaAngle(a, b);
}
// A negative value wraps up into the range, so -1 with length 3 gives 2. Length 0 gives 0 instead
// of dividing by it.
float RepeatCall(float v, float l, float) {
  return Mathf::Repeat(v, l);
}
// Goes up and back down over twice the length: 3.5 with length 2 is on the way down, at 4 - 3.5 =
// 0.5.
float PingPongCall(float v, float l, float) {
  return Mathf::PingPong(v, l);
}
// The value comes last: 3.5 between 2 and 4 gives 1.5 / 2 = 0.75. Equal ends give 0, not a
// division by zero.
float InverseCall(float a, float b, float v) {
  return Mathf::InverseLerp(a, b, v);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MathfScalar,
    testing::Values(ScalarCase{"lerp mid", LerpCall, 2, 4, 0.5f, 3},
                    ScalarCase{"lerp clamps past 1", LerpCall, 2, 4, 6.7f, 4},
                    ScalarCase{"lerp clamps below 0", LerpCall, 2, 4, -1, 2},
                    ScalarCase{"unclamped extrapolates", LerpUnclampedCall, 2, 4, 1.5f, 5},
                    ScalarCase{"move short of target", MoveCall, 0, 10, 3, 3},
                    ScalarCase{"move stops on target", MoveCall, 0, 1, 3, 1},
                    ScalarCase{"move downward", MoveCall, 5, -5, 2, 3},
                    ScalarCase{"delta wraps forward", DeltaCall, 350, 10, 0, 20},
                    ScalarCase{"delta wraps backward", DeltaCall, 10, 350, 0, -20},
                    ScalarCase{"delta of half a turn", DeltaCall, 0, 180, 0, 180},
                    ScalarCase{"lerp angle short way", LerpAngleCall, 350, 10, 0.5f, 360},
                    ScalarCase{"lerp angle clamps", LerpAngleCall, 0, 90, 4, 90},
                    ScalarCase{"move angle across 0", MoveAngleCall, 355, 20, 10, 365},
                    ScalarCase{"move angle lands", MoveAngleCall, 10, 15, 10, 15},
                    ScalarCase{"repeat negative", RepeatCall, -1, 3, 0, 2},
                    ScalarCase{"repeat zero length", RepeatCall, 5, 0, 0, 0},
                    ScalarCase{"ping pong rising", PingPongCall, 1.5f, 2, 0, 1.5f},
                    ScalarCase{"ping pong falling", PingPongCall, 3.5f, 2, 0, 0.5f},
                    ScalarCase{"inverse lerp", InverseCall, 2, 4, 3.5f, 0.75f},
                    ScalarCase{"inverse lerp of equal ends", InverseCall, 2, 2, 3, 0}));

TEST(MathfSmoothDamp, ApproachesWithoutOvershootEvenOnLongFrames) {
  for (float dt : {1.0f / 60, 1.0f / 3, 2.0f}) {
    // SmoothDamp updates the velocity as well, so it is carried from step to step and starts from
    // rest for each frame length.
    float value = 0, velocity = 0;
    for (int i = 0; i < 200; ++i) {
      value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, dt);
      // Checked on every step, since a value that overshot and then settled would pass the final
      // check.
      ASSERT_LE(value, 10.0f) << "dt " << dt;
    }
    EXPECT_NEAR(value, 10, 1e-3f) << "dt " << dt;
  }
}

TEST(MathfRotation, StepsTowardATargetWithoutPassingIt) {
  const glm::quat from = Rotation::FromEuler({0, 0, 0});
  const glm::quat to = Rotation::FromEuler({0, 90, 0});
  // A turn "by 10 x frame time" on a 1/3 s frame would slerp with t = 3.3.
  EXPECT_NEAR(Mathf::Angle(Mathf::Slerp(from, to, 10.0f / 3), to), 0, 1e-3f);
  // The two are 90 degrees apart, so half the way is 45. RotateTowards takes its limit in degrees
  // instead: 30 goes a third of the way, and 300 stops at the target.
  EXPECT_NEAR(Mathf::Angle(Mathf::Slerp(from, to, 0.5f), from), 45, 1e-3f);
  EXPECT_NEAR(Mathf::Angle(Mathf::RotateTowards(from, to, 30), from), 30, 1e-3f);
  EXPECT_NEAR(Mathf::Angle(Mathf::RotateTowards(from, to, 300), to), 0, 1e-3f);
}

}  // namespace
}  // namespace engine
