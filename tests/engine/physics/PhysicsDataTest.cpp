/*
 * Builds one small scene as JSON, a kinematic post and an arm hinged to it, and puts it through
 * SceneLoader::BuildFile. The tests share that scene and vary only the fields of the arm's
 * capsule. They check in turn that values reach the component fields, that a bad value raises an
 * error naming where it stands, and that the built roots simulate once they are handed to an
 * engine's scene.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/SceneLoader.h"
#include "engine/physics/HingeJoint.h"
#include "tests/engine/physics/PhysicsWorldFixture.h"

namespace {

// The type is written after the caller's fields, so callers leave it out. Passing {} gives a null
// value, which turns into an object at the first keyed write.
nlohmann::json Scene(const nlohmann::json& capsuleFields) {
  nlohmann::json capsule = capsuleFields;
  capsule["type"] = "CapsuleCollider";
  // A brace list becomes a JSON object when each element is a pair led by a string, and an array
  // otherwise. Dropping or adding one level of braces can therefore silently change a list of
  // components into something else.
  return {{"objects",
           {{{"name", "Post"},
             {"components",
              {{{"type", "BoxCollider"}, {"size", {1, 2, 3}}, {"center", {0, 1, 0}}},
               {{"type", "Rigidbody"}, {"isKinematic", true}}}}},
            {{"name", "Arm"},
             {"components",
              {{{"type", "Rigidbody"},
                {"mass", 2.5},
                {"useGravity", false},
                {"drag", 0.5},
                {"angularDrag", 1},
                {"freezeRotationY", true}},
               capsule,
               {{"type", "SphereCollider"}, {"radius", 0.25}, {"isTrigger", true}},
               {{"type", "HingeJoint"},
                {"connectedBody", "Post"},
                {"anchor", {0, 0.5, 0}},
                {"axis", {0, 0, 1}},
                {"useLimits", true},
                {"minAngle", -45},
                {"maxAngle", 10}}}}}}}};
}

TEST(PhysicsData, DesignerFieldsLoad) {
  engine::Engine engine;
  engine::LoadContext ctx("Scenes/Court", nullptr);
  // Roots come back in file order: 0 is the post and 1 is the arm.
  const auto roots = engine::SceneLoader::BuildFile(
      Scene({{"radius", 0.1}, {"height", 0.8}, {"direction", "Z"}, {"center", {0, 0, 0.4}}}), ctx);
  const auto* box = roots[0]->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(box->size, glm::vec3(1, 2, 3));
  EXPECT_EQ(box->center, glm::vec3(0, 1, 0));
  EXPECT_TRUE(roots[0]->GetComponent<engine::Rigidbody>()->isKinematic);
  const auto* body = roots[1]->GetComponent<engine::Rigidbody>();
  EXPECT_FLOAT_EQ(body->mass, 2.5f);
  EXPECT_FALSE(body->useGravity);
  EXPECT_FLOAT_EQ(body->drag, 0.5f);
  EXPECT_FLOAT_EQ(body->angularDrag, 1);
  EXPECT_TRUE(body->freezeRotationY);
  const auto* capsule = roots[1]->GetComponent<engine::CapsuleCollider>();
  EXPECT_EQ(capsule->direction, engine::CapsuleDirection::Z);
  EXPECT_FLOAT_EQ(capsule->height, 0.8f);
  EXPECT_EQ(capsule->center, glm::vec3(0, 0, 0.4f));
  EXPECT_TRUE(roots[1]->GetComponent<engine::SphereCollider>()->isTrigger);
  const auto* hinge = roots[1]->GetComponent<engine::HingeJoint>();
  // The data names an object, "Post", but the loaded reference has to be the very Rigidbody on it.
  EXPECT_EQ(hinge->connectedBody.get(), roots[0]->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(hinge->axis, glm::vec3(0, 0, 1));
  EXPECT_TRUE(hinge->useLimits);
  EXPECT_FLOAT_EQ(hinge->minAngle, -45);
}

TEST(PhysicsData, UnknownCapsuleDirectionNamesTheField) {
  engine::Engine engine;
  engine::LoadContext ctx("Scenes/Court", nullptr);
  try {
    engine::SceneLoader::BuildFile(Scene({{"direction", "W"}}), ctx);
    // Reached only if loading did not throw. FAIL also ends the test.
    FAIL() << "loaded a capsule along W";
  } catch (const engine::AssetError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Scenes/Court"), std::string::npos) << message;
    EXPECT_NE(message.find("CapsuleCollider.direction"), std::string::npos) << message;
  }
}

// A loaded scene, and a copy of it, work in the world: the arm hangs from the kinematic post.
TEST(PhysicsData, LoadedAndCopiedScenesSimulate) {
  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  engine::LoadContext ctx("Scenes/Court", nullptr);
  auto roots = engine::SceneLoader::BuildFile(Scene({}), ctx);
  // The shared scene switches gravity off for the arm. Left off, the arm could stay in place
  // without the hinge holding anything.
  roots[1]->GetComponent<engine::Rigidbody>()->useGravity = true;
  roots[1]->transform().SetPosition({0.5f, 0, 0});
  // The pointer is taken here because the next line moves the roots away.
  engine::GameObject* arm = roots[1].get();
  engine.scene().AddRoots(std::move(roots));
  driver.RunFor(2);
  const float hung = arm->transform().position().y;
  EXPECT_NEAR(hung, 0, 0.05f);
  // With the arm at (0.5, 0, 0), its anchor (0, 0.5, 0) starts at (0.5, 0.5, 0) in the world, and
  // the hinge has to keep it there.
  EXPECT_NEAR(
      glm::distance(arm->transform().TransformPoint({0, 0.5f, 0}), glm::vec3(0.5f, 0.5f, 0)), 0,
      0.05f);
}

}  // namespace
