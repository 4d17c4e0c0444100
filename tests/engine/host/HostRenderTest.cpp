/*
 * Renders small scenes offscreen and checks single pixels where known world points should appear.
 * The fixture builds the engine and a camera, Add places coloured meshes, Shoot draws the picture,
 * and ScreenOf projects a world point through the same camera to the pixel to read. Colour checks
 * are mostly loose bounds on channels, so they tell which object is showing without fixing its
 * exact shade.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "GlContext.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/host/Screenshot.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 260;

class HostRender : public testing::Test {
 protected:
  HostRender() {
    auto* eye = engine.scene().CreateObject("Camera");
    eye->transform().SetPosition({0, 3, -9});
    eye->transform().SetEulerAngles({10, 0, 0});
    camera = eye->AddComponent<engine::Camera>();
    // Half blue marks empty pixels: the tests recognise background by a blue channel near 0.5.
    camera->backgroundColor = {0, 0, 0.5f, 1};
  }

  engine::MeshRenderer& Add(const char* name, engine::PrimitiveType type, glm::vec3 position,
                            glm::vec4 color) {
    auto* object = engine.scene().CreateObject(name);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = type;
    renderer->material().color = color;
    return *renderer;
  }

  // Skipping here keeps the test body from running, so Shoot is not reached without GL. The
  // constructor has already built the scene by then.
  void SetUp() override {
    if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
  }

  engine::PixelImage Shoot(int frames) {
    return engine::Screenshot::Render(engine, kWidth, kHeight, frames);
  }

  // Uses the size Shoot renders at, so the result indexes the image directly. Truncation picks the
  // pixel holding the point: 60.7 becomes 60.
  glm::ivec2 ScreenOf(glm::vec3 world) const {
    const glm::vec3 at = camera->WorldToScreenPoint(world, kWidth, kHeight);
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
  }

  engine::Engine engine;
  engine::Camera* camera = nullptr;
};

TEST_F(HostRender, SceneOfEveryKindDrawsWithTheBoxInItsPlace) {
  const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1};
  Add("Floor", engine::PrimitiveType::Plane, {0, 0, 5}, grey).transform().SetLocalScale({3, 1, 3});
  Add("Box", engine::PrimitiveType::Box, {0, 1, 0}, {1, 0, 0, 1})
      .transform()
      .SetLocalScale({1.5f, 1.5f, 1.5f});
  Add("Ball", engine::PrimitiveType::Sphere, {-2.5f, 1, 2}, {0, 1, 0, 1});
  Add("Body", engine::PrimitiveType::Capsule, {2.5f, 1, 2}, {1, 1, 0, 1}).castShadow = true;
  Add("Post", engine::PrimitiveType::Cylinder, {-2, 1, 8}, grey);
  Add("Rim", engine::PrimitiveType::Torus, {2, 4, 8}, {1, 0.5f, 0, 1});
  auto* effect = engine.scene().CreateObject("Sparkles");
  effect->transform().SetPosition({0, 4, 3});
  effect->AddComponent<engine::ParticleSystem>()->ApplyPreset("Explosion");
  auto* line = engine.scene().CreateObject("Line")->AddComponent<engine::LineRenderer>();
  line->positions = {{-3, 6, 4}, {3, 6, 4}};
  line->widthMultiplier = 0.4f;
  line->startColor = line->endColor = {0, 1, 1, 1};
  auto* ball = engine.scene().CreateObject("Trail");
  ball->AddComponent<engine::TrailRenderer>()->startWidth = 0.5f;

  // The object moves before each step so that the trail has a path to draw: x goes from -3 to 1.5
  // in steps of 0.5.
  for (int frame = 0; frame < 10; ++frame) {
    ball->transform().SetPosition({-3 + 0.5f * static_cast<float>(frame), 2.5f, -1});
    engine.Step(1.0f / 60);
  }
  const engine::PixelImage image = Shoot(1);
  // HOST_SHOT=file.png keeps the picture for a look.
  if (const char* path = std::getenv("HOST_SHOT")) engine::Screenshot::WritePng(image, path);
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);

  // Centre of the face towards the camera: the box is 1.5 deep around z 0, so that face lies at z
  // -0.75.
  const glm::ivec2 box = ScreenOf({0, 1, -0.75f});
  const glm::vec4 front = image.At(box.x, box.y);
  EXPECT_GT(front.x, 0.3f);
  EXPECT_LT(front.y, 0.1f);
  EXPECT_LT(front.z, 0.1f);
  const glm::vec4 sky = image.At(2, 2);
  EXPECT_NEAR(sky.z, 0.5f, 0.02f);
  EXPECT_NEAR(sky.w, 1.0f, 0.01f);

  // Midpoint of the line, which runs from x -3 to 3 at this height and depth.
  const glm::ivec2 lineAt = ScreenOf({0, 6, 4});
  const glm::vec4 cyan = image.At(lineAt.x, lineAt.y);
  EXPECT_GT(cyan.y, 0.6f);
  EXPECT_GT(cyan.z, 0.6f);
  EXPECT_LT(cyan.x, 0.2f);

  // Packs red, green and blue into one key, so bytes 1, 2, 3 give 0x010203, and leaves alpha out.
  // Flat fills alone would give roughly one colour per object, far short of 50.
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  EXPECT_GT(colours.size(), 50u);
}

// Covers two separate ways to hide a mesh, on the renderer and on its object. Both boxes fill the
// same spot and have no blue in their colour, so drawing either would disturb the background blue
// sampled there.
TEST_F(HostRender, HiddenRendererAndDisabledObjectAreNotDrawn) {
  auto& box = Add("Box", engine::PrimitiveType::Box, {0, 1, 0}, {1, 0, 0, 1});
  box.visible = false;
  auto& other = Add("Other", engine::PrimitiveType::Box, {0, 1, 0}, {0, 1, 0, 1});
  other.gameObject().SetActive(false);
  const engine::PixelImage image = Shoot(1);
  const glm::ivec2 at = ScreenOf({0, 1, -0.5f});
  EXPECT_NEAR(image.At(at.x, at.y).z, 0.5f, 0.02f);
  EXPECT_LT(image.At(at.x, at.y).x, 0.02f);
}

// Meshes out of view are left out and far ones drawn coarser: neither may cost a pixel of what
// shows. A floor whose centre is far behind the camera still reaches into the view; a pole
// whose centre is above the top edge still hangs into it; a ball far away is still drawn.
TEST_F(HostRender, MeshesReachingIntoTheViewAndFarOnesAreStillDrawn) {
  Add("Floor", engine::PrimitiveType::Plane, {0, 0, -40}, {0, 1, 0, 1})
      .transform()
      .SetLocalScale({2, 1, 10});
  Add("Pole", engine::PrimitiveType::Cylinder, {0, 17, 6}, {1, 0, 0, 1})
      .transform()
      .SetLocalScale({0.6f, 12, 0.6f});
  Add("FarBall", engine::PrimitiveType::Sphere, {-3, 3, 60}, {1, 1, 0, 1});
  // Lies wholly behind the camera, which stands at z -9, so this one can be left out while the
  // others must stay.
  Add("Behind", engine::PrimitiveType::Sphere, {0, 3, -20}, {1, 0, 1, 1});
  const engine::PixelImage image = Shoot(1);

  // This point is 40 units from the floor's centre, so it shows floor only if the mesh is judged
  // by its extent and not by its centre.
  const glm::ivec2 floor = ScreenOf({0, 0, 0});
  EXPECT_GT(image.At(floor.x, floor.y).y, 0.3f) << "floor";
  // Sampled 11.5 below the pole's centre at y 17, near its lower end.
  const glm::ivec2 pole = ScreenOf({0, 5.5f, 6});
  EXPECT_GT(image.At(pole.x, pole.y).x, 0.3f) << "pole";
  EXPECT_LT(image.At(pole.x, pole.y).y, 0.1f) << "pole";
  // The near side of the ball, half a unit in front of its centre at z 60. Yellow needs both red
  // and green to be present.
  const glm::ivec2 far = ScreenOf({-3, 3, 59.5f});
  EXPECT_GT(image.At(far.x, far.y).x, 0.3f) << "far ball";
  EXPECT_GT(image.At(far.x, far.y).y, 0.3f) << "far ball";
}

}  // namespace
