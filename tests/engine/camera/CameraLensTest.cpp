/*
 * Checks how a camera turns a world point into a screen point. The parameterised cases place a
 * camera, turn it about the vertical axis and compare the result on a 100 x 200 screen; a separate
 * test covers a point behind the camera.
 */
#include "tests/engine/camera/CameraTestRig.h"

namespace {

// In `screen`, x and y are pixels with y growing downwards, and z is the distance in front of the
// camera.
struct ScreenCase {
  glm::vec3 cameraPosition;
  float cameraYaw;
  glm::vec3 world;
  glm::vec3 screen;
};

class CameraLensTest : public CameraTestRig, public testing::WithParamInterface<ScreenCase> {};

// A 90 degree lens on a 100 x 200 screen sees +-10 up and +-5 across at depth 10.
TEST_P(CameraLensTest, WorldToScreenFromTheTopLeft) {
  const ScreenCase& c = GetParam();
  engine::GameObject* object = engine.scene().CreateObject("Lens");
  object->transform().SetPosition(c.cameraPosition);
  object->transform().SetEulerAngles({0, c.cameraYaw, 0});
  auto* lens = object->AddComponent<engine::Camera>();
  lens->fieldOfView = 90;
  ExpectNear(lens->WorldToScreenPoint(c.world, 100, 200), c.screen, 1e-3f);
}

// In the second case the point is half of the 5 visible units to the right, so x is 50 + 25 = 75,
// and half of the 10 units up, so y is 100 - 50 = 50. The last case is the same view turned by 90
// degrees and must give the same pixel.
INSTANTIATE_TEST_SUITE_P(CameraPoints, CameraLensTest,
                         testing::Values(ScreenCase{{0, 0, 0}, 0, {0, 0, 10}, {50, 100, 10}},
                                         ScreenCase{{0, 0, 0}, 0, {2.5f, 5, 10}, {75, 50, 10}},
                                         ScreenCase{{0, 0, 0}, 0, {-5, -10, 10}, {0, 200, 10}},
                                         // Facing +x: the camera's right is -z.
                                         ScreenCase{{0, 0, -10}, 90, {10, 0, -10}, {50, 100, 10}},
                                         ScreenCase{
                                             {0, 0, -10}, 90, {10, 5, -12.5f}, {75, 50, 10}}));

TEST(CameraLensDepthTest, PointsBehindHaveNegativeDepth) {
  engine::Engine engine;
  auto* lens = engine.scene().CreateObject("Lens")->AddComponent<engine::Camera>();
  // Only the depth is checked: its sign is how a caller can tell a point behind the camera from
  // one in front.
  EXPECT_NEAR(lens->WorldToScreenPoint({0, 1, -5}, 100, 200).z, -5, 1e-4f);
}

}  // namespace
