/*
 * Runs rays and sphere overlaps against a fixed layout and checks which collider each one reports.
 * Two of the boxes belong to one kinematic body, so an answer has to name the collider that was
 * touched and not merely the body. Triggers count only when the last argument asks for them.
 */
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsWorldFixture.h"

namespace {

class PhysicsQuery : public physics_test::WorldFixture {
 protected:
  // A kinematic body with a solid box on each side and a trigger above, over the floor.
  void SetUp() override {
    // All the boxes are unit cubes, so the left and right ones span y 0.5 to 1.5, and the zone
    // spans 2.5 to 3.5 straight above the right one.
    floor = Floor();
    engine::GameObject* cart = Object("Cart", {0, 1, 0});
    cart->AddComponent<engine::Rigidbody>()->isKinematic = true;
    left = Box(Object("Left", {-1, 1, 0}, "Left", cart), {1, 1, 1});
    right = Box(Object("Right", {1, 1, 0}, "Right", cart), {1, 1, 1});
    zone = Box(Object("Zone", {1, 3, 0}, "Zone"), {1, 1, 1}, true);
    driver.RunFrames(2);
  }
  engine::GameObject* floor = nullptr;
  engine::BoxCollider* left = nullptr;
  engine::BoxCollider* right = nullptr;
  engine::BoxCollider* zone = nullptr;
};

TEST_F(PhysicsQuery, RaycastFindsTheNearestColliderOfACompoundBody) {
  engine::RaycastHit hit;
  // The direction has length 2, yet the distance is in world units: from y = 10 down to the box
  // top at 1.5 is 8.5.
  ASSERT_TRUE(engine::Physics::Raycast({1, 10, 0}, {0, -2, 0}, 20, hit));
  EXPECT_EQ(hit.collider, right);
  EXPECT_NEAR(hit.point.y, 1.5f, 0.01f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  EXPECT_NEAR(hit.distance, 8.5f, 0.01f);

  // With triggers included the zone comes first, its top at 3.5 being nearer than the box below
  // it.
  ASSERT_TRUE(engine::Physics::Raycast({1, 10, 0}, {0, -1, 0}, 20, hit, true));
  EXPECT_EQ(hit.collider, zone);
  ASSERT_TRUE(engine::Physics::Raycast({-1, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.collider, left);
  // The box top is 8.5 away, just past the limit of 8.
  EXPECT_FALSE(engine::Physics::Raycast({-1, 10, 0}, {0, -1, 0}, 8, hit));
  EXPECT_FALSE(engine::Physics::Raycast({5, 10, 0}, {0, 1, 0}, 20, hit));
}

TEST_F(PhysicsQuery, OverlapSphereListsEachTouchedColliderOnce) {
  using Found = std::vector<engine::Collider*>;
  EXPECT_TRUE(engine::Physics::OverlapSphere({1, 1.5f, 0}, 0.2f) == Found{right});
  // The sphere reaches from y 1.4 to 2.6, so it overlaps both the box top at 1.5 and the zone's
  // underside at 2.5. The order of the results is left open.
  const Found both = engine::Physics::OverlapSphere({1, 2, 0}, 0.6f, true);
  EXPECT_TRUE(both == (Found{right, zone}) || both == (Found{zone, right}));
  EXPECT_TRUE(engine::Physics::OverlapSphere({1, 2, 0}, 0.6f) == Found{right});
  // The zone is in reach too, its nearest edge about 1.58 away, but it is a trigger and stays out
  // of the count.
  EXPECT_EQ(engine::Physics::OverlapSphere({0, 1, 0}, 2).size(), 3u);  // both boxes and the floor
  EXPECT_TRUE(engine::Physics::OverlapSphere({0, 6, 0}, 1).empty());
}

}  // namespace
