/*
 * Checks where a virtual camera places the view: following and facing targets, standing on its own
 * transform, and shaking with noise. Poses are read from the brain after the driver has run
 * frames, so the rig and the brain are tested together. The last test samples PerlinNoise
 * directly, without an engine scene.
 */
#include <algorithm>
#include <cmath>

#include "engine/camera/PerlinNoise.h"
#include "engine/core/Behaviour.h"
#include "tests/engine/camera/CameraTestRig.h"

namespace {

// Moves its object in Update, as game code moves a player.
class Walker : public engine::Behaviour {
  ENGINE_COMPONENT(Walker, engine::Behaviour);

 public:
  glm::vec3 step{1, 0, 0.5f};
  void Update() override { transform().Translate(step); }
};

using CameraRigTest = CameraTestRig;

TEST_F(CameraRigTest, FollowsAndLooksAtOffsetTargetsMovedThisFrame) {
  engine::GameObject* player = engine.scene().CreateObject("Player");
  player->transform().SetPosition({1, 2, 3});
  player->AddComponent<Walker>();
  engine::GameObject* hoop = engine.scene().CreateObject("Hoop");
  hoop->transform().SetPosition({4, 2, 30});
  engine::VirtualCamera* rig = AddVirtualCamera("Rig", {0, 0, 0}, 0, 50);
  rig->follow = player;
  rig->followOffset = {0, 5, -10};
  rig->lookAt = hoop;
  rig->lookAtOffset = {0, 1, 0};
  engine::CameraBrain* brain = AddBrain();

  driver.RunFrames(2);
  // Two steps take the player from (1, 2, 3) to (3, 2, 4), and the offset (0, 5, -10) gives (3, 7,
  // -6). A camera that lagged by one frame would be at (2, 7, -6.5).
  const glm::vec3 expected = glm::vec3(3, 7, -6);
  ExpectNear(brain->transform().position(), expected);
  ExpectSameRotation(brain->transform().rotation(),
                     engine::Rotation::Look(glm::vec3(4, 3, 30) - expected));

  engine::GameObject::Destroy(player);
  driver.RunFrames(1);
  // Read one frame after the destroy, so the test asks that the camera stays put, not where it
  // stops.
  const glm::vec3 held = brain->transform().position();
  driver.RunFrames(2);
  ExpectNear(brain->transform().position(), held);
}

TEST_F(CameraRigTest, WithoutTargetsTheCameraUsesItsOwnTransform) {
  engine::VirtualCamera* rig = AddVirtualCamera("Rig", {2, 3, 4}, 30, 50);
  engine::CameraBrain* brain = AddBrain();
  driver.RunFrames(1);
  ExpectNear(brain->transform().position(), {2, 3, 4});
  ExpectSameRotation(brain->transform().rotation(), rig->transform().rotation());
}

class CameraNoiseTest : public CameraTestRig {
 protected:
  void SetUp() override {
    rig = AddVirtualCamera("Rig", {1, 2, 3}, 90, 50);
    rig->noiseFrequencyGain = 3;
    brain = AddBrain();
  }
  engine::VirtualCamera* rig = nullptr;
  engine::CameraBrain* brain = nullptr;
};

TEST_F(CameraNoiseTest, ZeroAmplitudeKeepsThePoseExact) {
  const glm::quat calm = rig->transform().rotation();
  for (int frame = 0; frame < 120; ++frame) {
    driver.RunFrames(1);
    // Compared exactly, not within a tolerance: noise that is switched off must not disturb the
    // position at all.
    ASSERT_EQ(brain->transform().position(), glm::vec3(1, 2, 3));
    ASSERT_LT(RotationDistance(brain->transform().rotation(), calm), 1e-6f);
  }
  // 120 frames are 2 seconds, times the frequency gain of 3. The noise clock runs on even when the
  // amplitude is zero.
  EXPECT_NEAR(rig->noiseTime(), 6, 1e-3f);
}

TEST_F(CameraNoiseTest, ShakeStaysWithinItsAmplitudesInTheCameraFrame) {
  // Sway along the camera's right only, and pitch only.
  rig->noisePosition = {{{0.2f, 0, 0}, {0.5f, 1, 1}}, {{0.1f, 0, 0}, {2, 1, 1}}};
  rig->noiseRotation = {{{3, 0, 0}, {0.7f, 1, 1}}};
  rig->noiseAmplitudeGain = 2;
  const glm::quat calm = rig->transform().rotation();
  const glm::vec3 calmPosition{1, 2, 3};
  float widest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    driver.RunFrames(1);
    // The rig is turned by 90 degrees, so its right axis lies along world z. Undoing the turn
    // brings the sway back to local x.
    const glm::vec3 local = glm::inverse(calm) * (brain->transform().position() - calmPosition);
    // The bound is the gain times the summed amplitudes: 2 * (0.2 + 0.1) = 0.6. For the pitch
    // below it is 2 * 3 = 6.
    ASSERT_LE(std::abs(local.x), 0.6f + 1e-5f);
    ASSERT_NEAR(local.y, 0, 1e-5f);
    ASSERT_NEAR(local.z, 0, 1e-5f);
    const glm::vec3 turn =
        engine::Rotation::ToEuler(glm::inverse(calm) * brain->transform().rotation());
    // Angles may come back as 0 to 360, so 358 is read as -2 before it is compared.
    const float pitch = turn.x > 180 ? turn.x - 360 : turn.x;
    ASSERT_LE(std::abs(pitch), 6 + 1e-3f);
    // Wraps the yaw in the same way, so that 359.9999 counts as -0.0001 and not as a full turn.
    ASSERT_NEAR(std::fmod(turn.y + 180, 360.0f) - 180, 0, 1e-3f);
    widest = std::max(widest, std::abs(local.x));
  }
  // The bounds above would also hold for a camera that never moved, so some real sway is required.
  EXPECT_GT(widest, 0.1f);
}

TEST(CameraPerlinNoiseTest, SmoothBoundedAndSeeded) {
  const engine::PerlinNoise noise(7);
  const engine::PerlinNoise other(8);
  float previous = noise.Sample(0);
  float widest = 0;
  int differing = 0;
  for (float x = 0.01f; x < 64; x += 0.01f) {
    const float value = noise.Sample(x);
    ASSERT_LE(std::abs(value), 1.0f + 1e-6f) << x;
    // Neighbouring samples are 0.01 apart, so this limits the slope to about 5 and catches jumps
    // between cells.
    ASSERT_LT(std::abs(value - previous), 0.05f) << x;
    widest = std::max(widest, std::abs(value));
    if (std::abs(value - other.Sample(x)) > 0.01f) ++differing;
    previous = value;
  }
  EXPECT_GT(widest, 0.6f);
  // Out of about 6400 samples, enough must differ to show that the seed matters.
  EXPECT_GT(differing, 1000);
  // Gradient noise is zero at whole numbers, whatever the seed.
  EXPECT_EQ(noise.Sample(5), 0);
}

}  // namespace
