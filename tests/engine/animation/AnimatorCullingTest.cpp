/*
 * Checks what an animator skips while its figure is out of view and what it keeps doing. The view
 * tests build fans from one controller, place them ahead of or behind a camera, run frames and
 * compare the arm's height with twice the clip time. An unseen fan on CullUpdateTransforms leaves
 * its arm where it was, while its time, events and badge go on. The last test reads the culling
 * fields from scene data.
 */
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Transform.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace {

using nlohmann::json;

// A camera at the origin looking along +z that has shown a frame, and fans whose one-second looping
// clip raises an arm by 2, switches a badge off halfway and calls "Clap" at 0.25 s.
class AnimatorCullingTest : public AnimatorFixture {
 protected:
  AnimatorCullingTest() {
    camera = engine.scene().CreateObject("Camera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::CameraBrain>();
    driver.RunFrames(1);  // the camera's first view
    // The arm rises evenly by 2 over one second, so a posed arm stands at twice the normalized
    // time, for example at 1.2 after 0.6 s.
    Write("Controllers/Fan",
          {{"states",
            {{{"name", "Cheer"},
              {"loop", true},
              {"clip",
               {{"length", 1},
                {"curves",
                 {{{"path", "Arm"},
                   {"property", "localPosition"},
                   {"keys",
                    {{{"time", 0}, {"value", {0, 0, 0}}}, {{"time", 1}, {"value", {0, 2, 0}}}}}},
                  {{"path", "Badge"},
                   {"property", "active"},
                   {"keys", {{{"time", 0}, {"value", true}}, {{"time", 0.5}, {"value", false}}}}}}},
                {"events", {{{"time", 0.25}, {"handler", "Clap"}}}}}}}}}});
  }

  struct Fan {
    engine::Animator* animator;
    engine::GameObject* arm;
    engine::GameObject* badge;
  };
  Fan MakeFan(const glm::vec3& at, engine::AnimatorCullingMode mode) {
    engine::GameObject* root = engine.scene().CreateObject("Fan");
    root->transform().SetPosition(at);
    // Braces are evaluated left to right, so the Animator is added before the Arm and Badge exist.
    // Their names must match the curve paths, which are looked up after this.
    Fan fan{MakeAnimator("Controllers/Fan", root), engine.scene().CreateObject("Arm", root),
            engine.scene().CreateObject("Badge", root)};
    fan.animator->cullingMode = mode;
    fan.animator->AddEventHandler("Clap", [this](const engine::AnimationEvent&) { ++claps; });
    return fan;
  }
  static float Raised(const Fan& fan) { return fan.arm->transform().localPosition().y; }

  engine::GameObject* camera = nullptr;
  int claps = 0;
};

// In 0.6 s the three fans each pass 0.25 s once, which makes three claps, the unseen fan's
// included. Its badge also went off at 0.5 s, though its arm stayed at 0.
TEST_F(AnimatorCullingTest, AFigureOutOfViewKeepsTimeEventsAndActivityButNotItsPose) {
  const Fan seen = MakeFan({0, 0, 10}, engine::AnimatorCullingMode::CullUpdateTransforms);
  const Fan behind = MakeFan({0, 0, -10}, engine::AnimatorCullingMode::CullUpdateTransforms);
  const Fan always = MakeFan({0, 0, -10}, engine::AnimatorCullingMode::AlwaysAnimate);
  driver.RunFor(0.6f);
  EXPECT_NEAR(Raised(seen), 2 * seen.animator->normalizedTime(), 1e-4);
  EXPECT_NEAR(Raised(always), 2 * always.animator->normalizedTime(), 1e-4);
  EXPECT_EQ(Raised(behind), 0);
  EXPECT_NEAR(behind.animator->normalizedTime(), seen.animator->normalizedTime(), 1e-6);
  EXPECT_EQ(claps, 3);
  EXPECT_FALSE(behind.badge->activeSelf());
}

// Whether the figure walks into the view or the camera turns to it, the frame that first shows
// it shows its pose at its own time.
TEST_F(AnimatorCullingTest, AFigureComingIntoViewIsPosedInThatFrame) {
  const Fan walker = MakeFan({0, 0, -10}, engine::AnimatorCullingMode::CullUpdateTransforms);
  const Fan turnedTo = MakeFan({1, 0, -10}, engine::AnimatorCullingMode::CullUpdateTransforms);
  driver.RunFor(0.4f);
  ASSERT_EQ(Raised(walker), 0);
  // The move happens between frames, so the one frame that follows must both find the walker in
  // view and pose it at its current time; a check against last frame's view would leave the arm at
  // 0.
  walker.animator->transform().SetPosition({0, 0, 10});
  driver.RunFrames(1);
  EXPECT_NEAR(Raised(walker), 2 * walker.animator->normalizedTime(), 1e-4);
  ASSERT_EQ(Raised(turnedTo), 0);
  // Half a turn about y points the camera along -z, towards the fan waiting at z = -10.
  camera->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  driver.RunFrames(1);
  EXPECT_NEAR(Raised(turnedTo), 2 * turnedTo.animator->normalizedTime(), 1e-4);
}

TEST_F(AnimatorCullingTest, WithoutACameraEveryFigureIsPosed) {
  // The camera goes before the fan is made, so there is no view to cull against and a fan at z =
  // -10 must still move.
  engine::GameObject::Destroy(camera);
  const Fan behind = MakeFan({0, 0, -10}, engine::AnimatorCullingMode::CullUpdateTransforms);
  driver.RunFor(0.5f);
  EXPECT_NEAR(Raised(behind), 2 * behind.animator->normalizedTime(), 1e-4);
}

TEST_F(AnimatorCullingTest, SceneDataSetsTheCullingFields) {
  Write("Scene", {{"name", "Fan"},
                  {"components",
                   {{{"type", "Animator"},
                     {"controller", "Controllers/Fan"},
                     {"cullingMode", "CullUpdateTransforms"},
                     {"cullingCentre", {0, 2, 0}},
                     {"cullingRadius", 0.5}}}}});
  engine::Assets::Of(engine).LoadScene("Scene");
  const auto* animator = engine.scene().Find("Fan")->GetComponent<engine::Animator>();
  // A missing component ends the test here, before its fields are read.
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->cullingMode, engine::AnimatorCullingMode::CullUpdateTransforms);
  EXPECT_EQ(animator->cullingCentre, glm::vec3(0, 2, 0));
  EXPECT_FLOAT_EQ(animator->cullingRadius, 0.5f);
}

}  // namespace
