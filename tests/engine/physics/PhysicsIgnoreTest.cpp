/*
 * Checks that IgnoreCollision switches contacts off for one pair of colliders, and that they come
 * back either on request or once a collider has been disabled and enabled again. A ball on a floor
 * shows the result: it falls through while the pair is ignored and otherwise rests with its centre
 * at 0.5, its radius.
 */
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsWorldFixture.h"

namespace {

using physics_test::Recorder;
using Heard = std::vector<std::string>;

class PhysicsIgnore : public physics_test::WorldFixture {};

TEST_F(PhysicsIgnore, IgnoredPairPassesThroughAndCollidesAgainOnceRestored) {
  engine::GameObject* floor = Floor();
  engine::Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
  // Never part of an ignored pair, so it has to stay on the floor and show that the floor itself
  // is still solid.
  engine::Rigidbody* other = Ball("Other", {3, 0.5f, 0});
  auto* heard = Listen<Recorder>(&ball->gameObject());
  auto& floorBox = *floor->GetComponent<engine::Collider>();
  auto& ballSphere = *ball->GetComponent<engine::Collider>();
  RunFor(0.5f);
  ASSERT_EQ(heard->heard, Heard{"hit Floor"});

  // Resting contacts must go too, not only new ones.
  engine::Physics::IgnoreCollision(ballSphere, floorBox);
  RunFor(1);
  EXPECT_LT(ball->transform().position().y, -1);
  EXPECT_NEAR(other->transform().position().y, 0.5f, 0.02f);

  engine::Physics::IgnoreCollision(ballSphere, floorBox, false);
  // By now the ball is far below the floor and falling. It needs a new place above and no leftover
  // speed before it can land again.
  ball->transform().SetPosition({0, 2, 0});
  ball->SetVelocity({0, 0, 0});
  RunFor(2);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(heard->heard, (Heard{"hit Floor", "hit Floor"}));
}

TEST_F(PhysicsIgnore, LeavingTheWorldForgetsTheIgnoredPair) {
  engine::GameObject* floor = Floor();
  engine::Rigidbody* ball = Ball("Ball", {0, 2, 0});
  auto* sphere = ball->GetComponent<engine::Collider>();
  engine::Physics::IgnoreCollision(*sphere, *floor->GetComponent<engine::Collider>());
  // Disabling the collider is what has to drop the pair. If the pair outlived it, the ball would
  // fall past the floor.
  sphere->SetEnabled(false);
  sphere->SetEnabled(true);

  RunFor(2);

  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
