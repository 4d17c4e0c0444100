/*
 * Checks how CameraPose::Lerp turns the view: a blend between two level views stays level, and a
 * roll given in an end pose is blended in. RightTilt measures the roll in both tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/CameraPose.h"
#include "engine/core/Rotation.h"

namespace {

using engine::CameraPose;
using engine::Rotation;

// Height of the rotated right axis: 0 when the horizon is flat, and the sine of the roll when
// there is no pitch.
float RightTilt(const glm::quat& rotation) {
  return (rotation * glm::vec3(1, 0, 0)).y;
}

// From behind the runner looking down the court to above the finish looking back at it: the
// slerp's short way round rolls the view on the way.
TEST(CameraPoseTest, ABlendBetweenLevelViewsKeepsTheHorizonFlat) {
  const CameraPose runner{{0, 6, -10}, Rotation::FromEuler({20, 0, 0}), 55};
  const CameraPose win{{1.5f, 12, 5}, Rotation::FromEuler({60, 160, 0}), 40};
  // Proves that a plain slerp between these two poses does roll, so the flat result below means
  // something.
  ASSERT_GT(std::abs(RightTilt(glm::slerp(runner.rotation, win.rotation, 0.5f))), 0.05f)
      << "the fixture would not show the roll";
  for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    SCOPED_TRACE(t);
    const CameraPose pose = CameraPose::Lerp(runner, win, t);
    EXPECT_NEAR(RightTilt(pose.rotation), 0, 1e-4f);
    const glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
    const glm::vec3 slerped = glm::slerp(runner.rotation, win.rotation, t) * glm::vec3(0, 0, 1);
    // 0.9999 allows less than one degree between the two directions.
    EXPECT_GT(glm::dot(forward, slerped), 0.9999f) << "it looks where the slerp looks";
  }
  const CameraPose end = CameraPose::Lerp(runner, win, 1);
  // The absolute value is needed because q and -q are the same rotation.
  EXPECT_GT(std::abs(glm::dot(end.rotation, win.rotation)), 0.9999f);
}

TEST(CameraPoseTest, ADesignedRollIsBlendedAsItIs) {
  const CameraPose level{{0, 0, 0}, Rotation::FromEuler({0, 0, 0}), 60};
  const CameraPose rolled{{0, 0, 0}, Rotation::FromEuler({0, 0, 30}), 60};
  const CameraPose half = CameraPose::Lerp(level, rolled, 0.5f);
  // Half of the 30 degree roll is 15, whose sine is about 0.259.
  EXPECT_NEAR(std::abs(RightTilt(half.rotation)), std::sin(glm::radians(15.0f)), 1e-4f);
}

}  // namespace
