/*
 * Checks how a CameraBrain picks the live virtual camera and moves its own transform and field of
 * view from the old one to the new. The fixture sets up two virtual cameras and a brain,
 * SwitchFromTo starts a blend between them, and the driver advances the frames. The expected poses
 * are worked out from the blend weight at that time. Changes to a camera show in the brain only
 * after a further frame has run.
 */
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "tests/engine/camera/CameraTestRig.h"

namespace {

using engine::CameraEase;

class CameraBrainTest : public CameraTestRig {
 protected:
  // `from` sits at the origin with a field of view of 40, so at weight w the blended position is
  // (10, 4, -2) * w and the field of view is 40 + 40 * w.
  void SetUp() override {
    from = AddVirtualCamera("From", {0, 0, 0}, 0, 40);
    to = AddVirtualCamera("To", {10, 4, -2}, 90, 80);
    brain = AddBrain();
  }
  // Goes live with `from` by cut, then brings `to` back on so the brain blends to it.
  void SwitchFromTo() {
    Reactivate(from);
    // A frame has to run here so that the brain takes up `from`. Without it `to` would be the
    // first live camera and would cut in with no blend.
    driver.RunFrames(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), from);
    brain->defaultBlendTime = blendTime;
    Reactivate(to);
  }
  // Copied to the brain inside SwitchFromTo, so a test that wants another length sets it before
  // that call.
  float blendTime = 2;
  engine::VirtualCamera* from = nullptr;
  engine::VirtualCamera* to = nullptr;
  engine::CameraBrain* brain = nullptr;
};

// Both cameras have the same priority and `to` was added last, so it wins.
TEST_F(CameraBrainTest, FirstLiveCameraIsTheLatestOfEqualsAndCutsIn) {
  driver.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), to);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {10, 4, -2});
  EXPECT_FLOAT_EQ(brain->GetComponent<engine::Camera>()->fieldOfView, 80);
}

TEST_F(CameraBrainTest, HalfTimeWithEaseInOutIsExactlyTheMidpoint) {
  SwitchFromTo();
  // One second of a two-second blend. The ease is symmetric, so half the time gives weight 0.5 and
  // half of each difference.
  driver.RunFor(1.0f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), to);
  EXPECT_TRUE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {5, 2, -1});
  ExpectSameRotation(brain->transform().rotation(), engine::Rotation::FromEuler({0, 45, 0}));
  EXPECT_NEAR(brain->GetComponent<engine::Camera>()->fieldOfView, 60, 1e-3f);

  driver.RunFor(1.0f);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {10, 4, -2});
  ExpectSameRotation(brain->transform().rotation(), engine::Rotation::FromEuler({0, 90, 0}));
}

// One row of the ease table: the setup, the seconds to run after the switch, and what the brain
// should then show.
struct EaseCase {
  CameraEase ease;
  float blendTime;
  float after;
  float weight;  // of the new camera
  bool blending;
};

class CameraBrainEaseTest : public CameraBrainTest, public testing::WithParamInterface<EaseCase> {};

TEST_P(CameraBrainEaseTest, WeightFollowsTheEase) {
  const EaseCase& c = GetParam();
  brain->defaultBlendEase = c.ease;
  blendTime = c.blendTime;
  SwitchFromTo();
  driver.RunFor(c.after);
  EXPECT_EQ(brain->IsBlending(), c.blending);
  ExpectNear(brain->transform().position(), glm::vec3(10, 4, -2) * c.weight);
  EXPECT_NEAR(brain->GetComponent<engine::Camera>()->fieldOfView, 40 + 40 * c.weight, 1e-3f);
}

// EaseInOut is 3t² - 2t³. After 0.5 of 2 seconds t is 0.25, giving 0.1875 - 0.03125 = 0.15625; at
// t = 0.75 it is 0.84375. Cut ignores the blend time of 2, and a blend time of 0 is complete after
// a single frame.
INSTANTIATE_TEST_SUITE_P(CameraEases, CameraBrainEaseTest,
                         testing::Values(EaseCase{CameraEase::EaseInOut, 2, 0.5f, 0.15625f, true},
                                         EaseCase{CameraEase::EaseInOut, 2, 1.5f, 0.84375f, true},
                                         EaseCase{CameraEase::Linear, 2, 0.5f, 0.25f, true},
                                         EaseCase{CameraEase::Cut, 2, 1 / 60.0f, 1, false},
                                         EaseCase{CameraEase::EaseInOut, 0, 1 / 60.0f, 1, false}));

TEST_F(CameraBrainTest, HigherPriorityWinsWhateverTheOrder) {
  from->priority = 11;
  driver.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), from);
  // Coming on last decides only between equal priorities, so `to` stays behind `from` here.
  Reactivate(to);
  driver.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), from);
  to->priority = 12;
  driver.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), to);
  to->SetEnabled(false);
  driver.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), from);
}

TEST_F(CameraBrainTest, RealTimeBlendIgnoresSlowMotion) {
  engine::CameraBrain* gameTimeBrain = AddBrain("Game Time Camera");
  gameTimeBrain->useGameTime = true;
  gameTimeBrain->defaultBlendTime = blendTime;
  SwitchFromTo();
  engine::Time::SetTimeScale(0.02f);
  // Two real seconds at scale 0.02 are 0.04 game seconds. The game-time brain is then at t = 0.02
  // with a weight near 0.0012, so its x is about 0.012.
  driver.RunFor(blendTime);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {10, 4, -2});
  EXPECT_TRUE(gameTimeBrain->IsBlending());
  EXPECT_LT(gameTimeBrain->transform().position().x, 0.1f);
}

TEST_F(CameraBrainTest, SwitchedOffSourceHoldsItsLastPose) {
  SwitchFromTo();
  driver.RunFor(0.5f);
  from->gameObject().SetActive(false);
  // Moved after being switched off, so the blend must not see it. If it did, x at the midpoint
  // would be -45 and not 5.
  from->transform().SetPosition({-100, 0, 0});
  driver.RunFor(0.5f);
  EXPECT_TRUE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {5, 2, -1});
  driver.RunFor(1.0f);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {10, 4, -2});
}

TEST_F(CameraBrainTest, RunningSourceKeepsMoving) {
  SwitchFromTo();
  driver.RunFor(0.5f);
  from->transform().SetPosition({-20, 0, 0});
  driver.RunFor(0.5f);
  // The source is still active, so its new place counts: halfway between (-20, 0, 0) and (10, 4,
  // -2).
  ExpectNear(brain->transform().position(), {-5, 2, -1});
}

TEST_F(CameraBrainTest, ACutInViewIsCutToAndCutAwayFrom) {
  to->cutIn = true;
  SwitchFromTo();
  driver.RunFrames(1);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {10, 4, -2});
  // `from` takes over again and does not have cutIn set, so the cut comes from the camera being
  // left.
  to->gameObject().SetActive(false);
  driver.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), from);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(brain->transform().position(), {0, 0, 0});
}

TEST_F(CameraBrainTest, SwitchMidBlendStartsFromTheCurrentView) {
  SwitchFromTo();
  driver.RunFor(1.0f);
  const glm::vec3 before = brain->transform().position();
  // It wins as the latest of equals. It stands about 48 units from the current view, so a jump
  // would far exceed the 0.1 allowed, while one frame of easing moves about 0.01.
  AddVirtualCamera("Third", {0, 50, 0}, 0, 40);
  driver.RunFrames(1);
  EXPECT_LT(glm::distance(brain->transform().position(), before), 0.1f);
  EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraBrainTest, NoLiveCameraHoldsTheView) {
  driver.RunFrames(1);
  from->gameObject().SetActive(false);
  to->gameObject().SetActive(false);
  driver.RunFrames(3);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_FALSE(brain->IsBlending());
  // With no camera to follow, the brain keeps its last pose and does not reset.
  ExpectNear(brain->transform().position(), {10, 4, -2});
  to->gameObject().SetActive(true);
  driver.RunFrames(1);
  EXPECT_EQ(brain->ActiveVirtualCamera(), to);
}

}  // namespace
