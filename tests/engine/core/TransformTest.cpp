/*
 * Checks the conventions for rotations and the behaviour of poses and searches in an object tree.
 * Angles are in degrees, with yaw about y, pitch about x and roll about z, and forward is the
 * positive z axis. Expected values are worked out by hand or composed from glm's basic rotations,
 * then compared within a small tolerance. The last tests build trees in an engine's scene to check
 * parent and child poses and the order in which components are found.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TransformTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    glm::vec3 written;
    glm::vec3 read;
  };
  // Reading back picks the equal angle from 0 up to 360: -90 becomes 270 and two full turns become
  // 0. The comparison does not wrap, so a result just under 360 where 0 is expected would fail.
  const Case cases[] = {{{0, -180, 0}, {0, 180, 0}},
                        {{0, -90, 0}, {0, 270, 0}},
                        {{30, 45, 0}, {30, 45, 0}},
                        {{0, 0, -10}, {0, 0, 350}},
                        {{0, 720, 0}, {0, 0, 0}}};
  for (const Case& c : cases) {
    engine::GameObject object;
    object.transform().SetEulerAngles(c.written);
    ExpectNear(object.transform().eulerAngles(), c.read);
  }
}

// At yaw a the forward axis is (sin a, 0, cos a): 90 degrees gives positive x and 180 gives
// negative z.
TEST(TransformTest, YawFacesAlongSinCos) {
  engine::GameObject object;
  object.transform().SetEulerAngles({0, 180, 0});
  ExpectNear(object.transform().forward(), {0, 0, -1});
  object.transform().SetEulerAngles({0, 90, 0});
  ExpectNear(object.transform().forward(), {1, 0, 0});
}

// Yaw, then pitch, then roll, each about the axes the one before left: the rotation of the
// composed matrices, signed with its largest component positive (w first among equals),
// whatever the angles.
TEST(TransformTest, EulerRotationIsYawThenPitchThenRollAndSignedAlike) {
  const glm::vec3 cases[] = {{0, 0, 0},       {30, 45, 10}, {0, 270, 0},     {-80, 200, 350},
                             {179, -179, 90}, {90, 90, 90}, {10, 720, -400}, {0, 180, 0}};
  for (const glm::vec3& degrees : cases) {
    const glm::vec3 r = glm::radians(degrees);
    // Each factor acts about the axes left by those before it, so yaw stands leftmost and roll
    // rightmost.
    const glm::quat expected = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) *
                               glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                               glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    const glm::quat made = engine::Rotation::FromEuler(degrees);
    // The product may come out as the negative of the engine's quaternion, which is the same
    // rotation. A dot product near 1 means equal signs, otherwise the expected one is flipped.
    const float sign = std::abs(glm::dot(made, expected) - 1) < 1e-3f ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(made[i], sign * expected[i], 1e-5f) << degrees.y;
    // The comparison below is strict, so w keeps its place in a tie. At yaw 270 the product has w
    // near -0.707 and y near 0.707, equal in size, so w decides and both signs turn round.
    float largest = made.w;  // w first among equals, then x, y, z
    for (const float component : {made.x, made.y, made.z})
      if (std::abs(component) > std::abs(largest)) largest = component;
    EXPECT_GT(largest, 0) << "angles " << degrees.x << " " << degrees.y << " " << degrees.z;
  }
}

TEST(TransformTest, LookRotationFacesTheTargetAndGuardsDegenerateInput) {
  const glm::quat look = engine::Rotation::Look({1, 0, 1}, {0, 1, 0});
  ExpectNear(look * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1)));
  const glm::quat identity(1, 0, 0, 0);
  // A zero direction has no heading, and one parallel to up leaves no sideways axis to build from.
  // Both must give the identity rather than a quaternion of NaNs.
  EXPECT_EQ(engine::Rotation::Look({0, 0, 0}), identity);
  EXPECT_EQ(engine::Rotation::Look({0, 2, 0}, {0, 1, 0}), identity);
}

TEST(TransformTest, ChildWorldPoseFollowsParentAndReparentingKeepsIt) {
  engine::Engine engine;
  auto* parent = engine.scene().CreateObject("Parent");
  auto* child = engine.scene().CreateObject("Child", parent);
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetLocalPosition({0, 0, 1});
  // The local offset (0, 0, 1) is doubled to (0, 0, 2) by the parent's scale, turned to (2, 0, 0)
  // by its yaw of 90 degrees and moved by 10 along x, which gives 12.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 2});

  // Detaching keeps the world pose by default, so what came from the parent is now in the child's
  // own local values. The child also joins the end of the scene's list of roots.
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().eulerAngles(), {0, 90, 0});
  ExpectNear(child->transform().localScale(), {2, 2, 2});
  EXPECT_EQ(engine.scene().roots().back().get(), child);
}

TEST(TransformTest, SearchIsSelfFirstThenDepthFirstAndCanIncludeInactive) {
  engine::Engine engine;
  struct Marker : engine::Component {
    ENGINE_COMPONENT(Marker, engine::Component);
  };
  auto* root = engine.scene().CreateObject("Root");
  auto* a = engine.scene().CreateObject("A", root);
  auto* a1 = engine.scene().CreateObject("A1", a);
  auto* b = engine.scene().CreateObject("B", root);
  // B is marked before A1, so finding A1 first shows that the place in the tree decides and not
  // the order of adding.
  auto* markB = b->AddComponent<Marker>();
  auto* markA1 = a1->AddComponent<Marker>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), markA1);
  // Hiding A hides A1 below it as well, though A1 itself was not switched off. The plain search
  // then passes on to B, and passing true brings A1 back. The lookup by path at the end still
  // finds A1 while it is hidden.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), markB);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), markA1);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(engine.scene().Find("Root/A/A1"), a1);
}

}  // namespace
