/*
 * Plays jump and rotation tweens on a real transform and checks the way taken as well as the end.
 * Jumps are probed at chosen frames; rotations are summed up frame by frame, because the final
 * angles alone cannot tell a full turn from no turn.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::EaseType;
using engine::RotateMode;
using engine::TransformTweens;

class TweenTransformTest : public testing::Test {
 protected:
  engine::Engine engine;
  // Eight frames make one second, the duration of each jump.
  engine::HeadlessDriver driver{engine, 0.125f};
  engine::Transform& transform = engine.scene().CreateObject("Ball")->transform();
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct JumpCase {
  int jumps;
  int probeFrames;  // eighths of the duration
  glm::vec3 probe;
};

TEST_F(TweenTransformTest, JumpPeaksAtPowerMidHopAndLandsOnTheEnd) {
  const glm::vec3 end(4, 1, 2);
  // With two jumps, frame 2 is a quarter of the way: the base has risen to 0.25 and the first hop
  // adds its full power of 2. At frame 4 the hop is back to zero and the base of 0.5 remains.
  const JumpCase cases[] = {
      {1, 4, {2, 0.5f + 2, 1}},      // the one apex, over the rising base
      {2, 2, {1, 0.25f + 2, 0.5f}},  // first apex
      {2, 4, {2, 0.5f, 1}},          // down between the hops
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jumps << " jumps, frame " << c.probeFrames);
    transform.SetPosition({0, 0, 0});
    TransformTweens::Jump(transform, {.end = end, .power = 2, .jumps = c.jumps}, 1)
        .SetEase(EaseType::Linear);
    driver.RunFrames(c.probeFrames);
    ExpectNear(transform.position(), c.probe);
    driver.RunFrames(8 - c.probeFrames);
    ExpectNear(transform.position(), end);
    EXPECT_FALSE(engine::TweenManager::Of(engine).IsTweening(transform));
  }
}

struct TurnCase {
  RotateMode mode;
  float endYaw;
  float expectedTurn;
};

TEST_F(TweenTransformTest, FullAngleTurnsTheWholeDifferenceShortestWraps) {
  // Two turns in 60 frames are 12 degrees per frame, far below the 180 at which the direction of a
  // step becomes ambiguous.
  driver.SetFrameDelta(1.0f / 60);
  const TurnCase cases[] = {{RotateMode::FullAngle, 720, 720}, {RotateMode::Shortest, 270, -90}};
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.endYaw);
    transform.SetEulerAngles({0, 0, 0});
    TransformTweens::Rotate(transform, {0, c.endYaw, 0}, 1, c.mode).SetEase(EaseType::Linear);
    float turned = 0;
    float yaw = 0;
    // Ten frames more than the tween needs, so turning on past the end would show up in the sum.
    for (int frame = 0; frame < 70; ++frame) {
      driver.RunFrames(1);
      const float now = transform.eulerAngles().y;
      // Gives the signed step between -180 and 180. From 350 to 2 the difference is -348; adding
      // 180 gives -168, which wraps to 192, and taking 180 off again leaves 12.
      turned += engine::Rotation::WrapDegrees(now - yaw + 180) - 180;
      yaw = now;
    }
    EXPECT_NEAR(turned, c.expectedTurn, 0.01f);
  }
}

}  // namespace
