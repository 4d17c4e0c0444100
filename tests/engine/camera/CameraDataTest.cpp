/*
 * Builds scenes from JSON made in memory and checks that camera fields arrive in the components.
 * RigScene supplies a scene with a player, a rig and a main camera, and each test passes in the
 * fields of the virtual camera. One test reads the loaded values back; the other misspells a key
 * and checks what the error mentions.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/SceneLoader.h"
#include "tests/engine/camera/CameraTestRig.h"

namespace {

// The objects keep the order Player, Rig, Main Camera, which the test relies on when it indexes
// roots 0, 1 and 2. The type is added to a copy, so callers pass only the fields they care about.
nlohmann::json RigScene(const nlohmann::json& cameraFields) {
  nlohmann::json camera = cameraFields;
  camera["type"] = "VirtualCamera";
  return {{"objects",
           {{{"name", "Player"}},
            {{"name", "Rig"}, {"components", {camera}}},
            {{"name", "Main Camera"},
             {"components",
              {{{"type", "Camera"}, {"farClip", 300}, {"backgroundColor", "#102030"}},
               {{"type", "CameraBrain"},
                {"defaultBlendTime", 0.5},
                {"defaultBlendEase", "Linear"},
                {"useGameTime", true}}}}}}}};
}

TEST(CameraDataTest, DesignerFieldsLoad) {
  engine::Engine engine;
  // The name is a label for error messages here; the JSON is passed in directly and no such file
  // is written.
  engine::LoadContext ctx("Scenes/Court", nullptr);
  // The empty noiseRotation is spelled as an explicit array, because empty braces would make a
  // JSON null.
  const auto roots = engine::SceneLoader::BuildFile(
      RigScene({{"priority", 20},
                {"follow", "Player"},
                {"followOffset", {0, 6, -9}},
                {"fieldOfView", 45},
                {"noiseAmplitudeGain", 0.5},
                {"noisePosition", {{{"amplitude", {1, 2, 3}}, {"frequency", {4, 5, 6}}}}},
                {"noiseRotation", nlohmann::json::array()}}),
      ctx);
  const auto* rig = roots[1]->GetComponent<engine::VirtualCamera>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->priority, 20);
  // "Player" is given as text in the scene and must resolve to the very object built from the same
  // JSON.
  EXPECT_EQ(rig->follow.get(), roots[0].get());
  EXPECT_EQ(rig->followOffset, glm::vec3(0, 6, -9));
  ASSERT_EQ(rig->noisePosition.size(), 1u);
  EXPECT_EQ(rig->noisePosition[0].amplitude, glm::vec3(1, 2, 3));
  EXPECT_EQ(rig->noisePosition[0].frequency, glm::vec3(4, 5, 6));
  EXPECT_TRUE(rig->noiseRotation.empty());
  const auto* brain = roots[2]->GetComponent<engine::CameraBrain>();
  EXPECT_EQ(brain->defaultBlendEase, engine::CameraEase::Linear);
  EXPECT_TRUE(brain->useGameTime);
  EXPECT_FLOAT_EQ(roots[2]->GetComponent<engine::Camera>()->farClip, 300);
}

TEST(CameraDataTest, BadNoiseChannelNamesTheField) {
  engine::Engine engine;
  engine::LoadContext ctx("Scenes/Court", nullptr);
  try {
    engine::SceneLoader::BuildFile(RigScene({{"noiseRotation", {{{"amplitud", {1, 1, 1}}}}}}), ctx);
    // Reached only if the load did not throw. It ends the test as failed, since a misspelt key
    // that is ignored would leave a designer's setting without effect.
    FAIL() << "loaded a misspelt noise channel";
  } catch (const engine::AssetError& error) {
    const std::string message = error.what();
    // The four checks follow the way to the mistake: file, object, field, and the key inside the
    // noise channel.
    EXPECT_NE(message.find("Scenes/Court"), std::string::npos) << message;
    EXPECT_NE(message.find("Rig"), std::string::npos) << message;
    EXPECT_NE(message.find("noiseRotation"), std::string::npos) << message;
    EXPECT_NE(message.find("amplitud"), std::string::npos) << message;
  }
}

}  // namespace
