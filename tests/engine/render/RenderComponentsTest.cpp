/*
 * Checks render components from their data to their behaviour: JSON scenes fill their fields or
 * fail with a telling message, trails gain and lose points over time, and palettes turn texture
 * offsets into colours. The component tests write a scene file into a temporary folder, which is
 * set as the asset root, and load it through Assets. The palette tests need no engine and parse
 * their JSON directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {

class RenderComponents : public testing::Test {
 protected:
  void SetUp() override {
    // The engine looks for assets in this folder, so the scene file that a test writes is the one
    // that gets loaded.
    root = testing_support::MakeTempFolder("hoops-render");
    engine::Assets::Of(engine).SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Loads a scene with one object "A" that carries the given components, and returns the error
  // text, or an empty string on success. After a success the object stays in the engine's scene,
  // where a test can find it.
  std::string LoadError(const std::string& components) {
    engine::Assets::Of(engine).UnloadUnused();  // forget the previous parse
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the scene is loaded.
    std::ofstream(root / "Scene.json")
        << R"({"objects": [{"name": "A", "components": [)" + components + "]}]}";
    try {
      engine::Assets::Of(engine).LoadScene("Scene");
    } catch (const engine::AssetError& error) {
      return error.what();
    }
    return "";
  }

  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  std::filesystem::path root;
};

TEST_F(RenderComponents, DesignerDataFillsTheRenderers) {
  EXPECT_EQ(LoadError(R"({"type": "MeshRenderer", "mesh": "Capsule", "castShadow": true,
      "materials": [{"color": "#FF000080", "textureOffset": [0.5, 0]}, {}]},
      {"type": "ParticleSystem", "preset": "Explosion", "playOnAwake": false},
      {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 1, 0]], "useWorldSpace": false})"),
            "");
  auto* object = engine.scene().Find("A");
  auto* mesh = object->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(mesh->mesh, engine::PrimitiveType::Capsule);
  EXPECT_TRUE(mesh->castShadow);
  ASSERT_EQ(mesh->materials.size(), 2u);
  EXPECT_FLOAT_EQ(mesh->material().color.x, 1);
  // Alpha is the last pair of hex digits: 80 is 128, and 128 / 255 is about 0.502. The values show
  // that material() gives the first of the two materials.
  EXPECT_NEAR(mesh->material().color.w, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(mesh->material().textureOffset.x, 0.5f);
  // A preset replaces every setting, playOnAwake too.
  auto* particles = object->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(particles->burstCount, 60);
  EXPECT_TRUE(particles->isPlaying());
  auto* line = object->GetComponent<engine::LineRenderer>();
  // The line is in local space, so its point (0, 1, 0) has to follow the object to (3, 1, 0).
  object->transform().SetPosition({3, 0, 0});
  EXPECT_FLOAT_EQ(line->WorldPosition(1).x, 3);
  EXPECT_FLOAT_EQ(line->WorldPosition(1).y, 1);
}

TEST_F(RenderComponents, BadRenderDataNamesTheField) {
  // Each case pairs faulty components with words the message must contain. "Torus" and "Confetti"
  // are not in the data, so they can only come from the message listing the accepted names.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"({"type": "MeshRenderer", "mesh": "Cone"})", {"MeshRenderer.mesh", "Torus"}},
      {R"({"type": "MeshRenderer", "materials": [{"colour": "#FFFFFF"}]})",
       {"MeshRenderer.materials", "colour"}},
      {R"({"type": "ParticleSystem", "preset": "Fireworks"})",
       {"ParticleSystem.preset", "Fireworks", "Confetti"}},
  };
  for (const auto& [components, mentions] : cases) {
    const std::string error = LoadError(components);
    EXPECT_NE(error.find("Scene.json"), std::string::npos) << error;
    for (const std::string& mention : mentions)
      EXPECT_NE(error.find(mention), std::string::npos) << "'" << mention << "' not in: " << error;
  }
}

TEST_F(RenderComponents, TrailRecordsWhileEmittingAndForgetsOldPoints) {
  auto* object = engine.scene().CreateObject("Ball");
  auto* trail = object->AddComponent<engine::TrailRenderer>();
  trail->time = 0.25f;
  // Thirty steps of 0.1 end at z = 3, which is where the newest point is expected.
  for (int frame = 0; frame < 30; ++frame) {
    object->transform().Translate({0, 0, 0.1f});
    driver.RunFrames(1);
  }
  // A quarter of a second at 60 frames per second.
  EXPECT_NEAR(static_cast<double>(trail->points().size()), 15, 1);
  EXPECT_FLOAT_EQ(trail->points().back().position.z, 3.0f);
  EXPECT_LT(trail->AgeOf(trail->points().back(), engine.clock().frameTime()), 0.01f);
  // Age is a fraction of the trail's time and not seconds: the oldest point is close to 1 although
  // the trail lasts only 0.25 seconds.
  EXPECT_GT(trail->AgeOf(trail->points().front(), engine.clock().frameTime()), 0.9f);
  trail->emitting = false;
  // A move while not emitting must add no point, or the trail would not be empty after its time
  // has passed.
  object->transform().Translate({0, 0, 1});
  driver.RunFor(0.25f);
  EXPECT_TRUE(trail->points().empty());

  trail->emitting = true;
  for (int frame = 0; frame < 5; ++frame) driver.RunFrames(1);  // standing still
  // Points are added for movement, not for each frame, so five frames at rest leave just one.
  EXPECT_EQ(trail->points().size(), 1u);
}

TEST(RenderPalette, OffsetsPickColoursAndWrap) {
  const auto palette = engine::Palette::FromJson(
      nlohmann::json::parse(R"({"columns": 2, "colors": ["#FF0000", "#00FF00", "#0000FF"]})"),
      "Textures/Palette.json");
  // Three colours in two columns need two rows, which leaves the fourth cell blank.
  EXPECT_EQ(palette.rows(), 2);
  // 0.75 x 2 columns is 1.5, so column 1 of row 0: green.
  EXPECT_EQ(palette.Sample({0.75f, 0}), glm::vec4(0, 1, 0, 1));
  // 0.6 x 2 rows is 1.2, so row 1, and column 0 there is blue.
  EXPECT_EQ(palette.Sample({0.1f, 0.6f}), glm::vec4(0, 0, 1, 1));
  // Whole numbers drop out: 1.75 wraps to 0.75 and -1 to 0, which is the green cell again.
  EXPECT_EQ(palette.Sample({1.75f, -1}), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(palette.Sample({0.9f, 0.9f}), glm::vec4(1));  // past the last colour
  // A palette without colours answers white as well.
  EXPECT_EQ(engine::Palette().Sample({0.3f, 0.7f}), glm::vec4(1));
  try {
    engine::Palette::FromJson(nlohmann::json::parse(R"({"columns": 0, "colors": []})"),
                              "Textures/Palette.json");
    ADD_FAILURE();
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("columns"), std::string::npos);
  }
}

TEST(RenderPalette, ColumnsBeyondTheColoursAreRefusedRatherThanAllocated) {
  // A typo of a billion columns would otherwise pad the grid to a billion blank colours.
  for (const char* columns : {"4", "1000000000"}) {
    const std::string text = std::string(R"({"columns": )") + columns +
                             R"(, "colors": ["#FF0000", "#00FF00", "#0000FF"]})";
    try {
      engine::Palette::FromJson(nlohmann::json::parse(text), "Textures/Palette.json");
      ADD_FAILURE() << columns;
    } catch (const engine::AssetError& error) {
      EXPECT_NE(std::string(error.what())
                    .find("field 'columns': columns must not exceed the "
                          "number of colours (3)"),
                std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
