#include <cmath>

#include "engine/core/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsWorldFixture.h"

namespace {

using physics_test::Recorder;

class PhysicsBody : public physics_test::WorldFixture {};

struct Kick {
  const char* name;
  glm::vec3 offset;  // from the centre, where the impulse lands
  bool freezeY;
  float expectedSpinY;
};

class PhysicsBodyKick : public physics_test::WorldFixture,
                        public testing::WithParamInterface<Kick> {};

TEST_P(PhysicsBodyKick, ImpulseOffTheCentreSpinsTheBody) {
  engine::Rigidbody* ball = Ball("Ball", {0, 5, 0});
  // Gravity and angular drag are off so that the impulse alone decides the final velocity and
  // spin.
  ball->useGravity = false;
  ball->angularDrag = 0;
  ball->freezeRotationY = GetParam().freezeY;
  RunFor(0.05f);
  ball->AddImpulseAtPosition({0, 0, 1}, glm::vec3(0, 5, 0) + GetParam().offset);
  RunFor(0.5f);

  // An impulse of 1 on a mass of 1 gives speed 1 wherever it lands; only the spin depends on the
  // offset.
  EXPECT_NEAR(ball->velocity().z, 1, 1e-3f);
  // A ball of radius 0.5 and mass 1 turns at |r x J| / (2/5 m r^2) = 5 rad/s about -y.
  EXPECT_NEAR(ball->angularVelocity().y, GetParam().expectedSpinY, 1e-2f);
  EXPECT_NEAR(ball->angularVelocity().x, 0, 1e-3f);
  // At 5 rad/s for half a second the ball turns about 2.5 rad, well past the 0.5 bound, while the
  // central and the frozen cases stay unturned.
  const float turned = glm::angle(ball->transform().rotation());
  EXPECT_EQ(turned > 0.5f, GetParam().expectedSpinY != 0) << turned;
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsBodyKick,
                         testing::Values(Kick{"OffCentre", {0.5f, 0, 0}, false, -5},
                                         Kick{"Central", {0, 0, 0}, false, 0},
                                         Kick{"OffCentreFrozen", {0.5f, 0, 0}, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Carries its object along and turns it, in fixed steps so the physics step sees each move.
class Carrier : public engine::Behaviour {
  ENGINE_COMPONENT(Carrier, engine::Behaviour);

 public:
  void FixedUpdate() override {
    const float dt = engine::Time::deltaTime();
    transform().Translate({2 * dt, 0, 0});
    transform().Rotate({0, 90 * dt, 0});
  }
};

TEST_F(PhysicsBody, BodyOnAChildKeepsItsWorldPoseWhileTheParentMoves) {
  engine::GameObject* cart = Object("Cart", {0, 0, 0});
  engine::Rigidbody* ball = Ball("Ball", {1, 5, 0});
  // The cart stands at the origin unturned, so at this moment the ball's local and world positions
  // are both (1, 5, 0). That is why both checks below compare with the same point.
  ball->transform().SetParent(&cart->transform());
  ball->useGravity = false;
  auto* carrier = Listen<Carrier>(cart);

  RunFor(1);

  // Two units a second along a fixed axis gives about 2. Moving along the cart's own turning axis
  // would reach only 4/pi, about 1.27, and fail.
  EXPECT_GT(cart->transform().position().x, 1.5f);
  EXPECT_NEAR(glm::distance(ball->transform().position(), glm::vec3(1, 5, 0)), 0, 1e-3f);
  // With the cart near x 2 and turned a quarter, the unmoved ball has a local position about 1.41
  // away from where it began.
  EXPECT_GT(glm::distance(ball->transform().localPosition(), glm::vec3(1, 5, 0)), 1);

  // Code placing the body moves it there.
  carrier->SetEnabled(false);
  ball->transform().SetLocalPosition({0, 2, 0});
  const glm::vec3 placed = ball->transform().position();
  RunFor(0.1f);
  EXPECT_NEAR(glm::distance(ball->transform().position(), placed), 0, 1e-3f);
}

struct StepCase {
  const char* name;
  float fixedStep;
  float timeScale;
  float gravity;
};

class PhysicsBodyStep : public physics_test::WorldFixture,
                        public testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsBodyStep, FallSpeedFollowsTheFixedTimeStepped) {
  engine::Time::SetFixedDeltaTime(GetParam().fixedStep);
  engine::Time::SetTimeScale(GetParam().timeScale);
  engine::Physics::SetGravity({0, -GetParam().gravity, 0});
  // High up with no floor beneath: a second of normal gravity takes it down about 5 units, so
  // nothing interrupts the fall.
  engine::Rigidbody* ball = Ball("Ball", {0, 100, 0});

  RunFor(1);

  // The speed is checked against the time really stepped, as a run may end a step early or late.
  // In slow motion about 0.25 s is stepped, giving roughly 2.45 units per second.
  const double stepped = engine.clock().fixedTime();
  EXPECT_NEAR(stepped, GetParam().timeScale, 0.05);
  EXPECT_NEAR(ball->velocity().y, -GetParam().gravity * stepped, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsBodyStep,
                         testing::Values(StepCase{"Default", 0.02f, 1, 9.81f},
                                         StepCase{"FineStep", 0.005f, 1, 9.81f},
                                         StepCase{"SlowMotion", 0.01f, 0.25f, 9.81f},
                                         StepCase{"MoonGravity", 0.02f, 1, 1.62f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Grows its object to twice its size over a second.
class Grower : public engine::Behaviour {
  ENGINE_COMPONENT(Grower, engine::Behaviour);

 public:
  float elapsed = 0;
  void Update() override {
    // The cap at 1 stops the growth at exactly twice the size, however long the test goes on.
    elapsed = std::min(elapsed + engine::Time::deltaTime(), 1.0f);
    transform().SetLocalScale(glm::vec3(1 + elapsed));
  }
};

TEST_F(PhysicsBody, GrowingBodyCollidesAtItsNewSize) {
  Floor();
  engine::Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
  engine::GameObject* post = Object("Post", {3, 0.5f, 0});
  Box(post, {1, 1, 1});
  RunFor(0.5f);
  ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.02f);

  Listen<Grower>(&ball->gameObject());
  Listen<Grower>(post);
  // One second to grow and the rest to settle.
  RunFor(2.5f);

  // The radius doubled from 0.5 to 1, so the resting centre rises from 0.5 to 1. A collider that
  // kept its old size would leave the ball at 0.5.
  EXPECT_NEAR(ball->transform().position().y, 1, 0.03f);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({3, 5, 0}, {0, -1, 0}, 10, hit));
  // The post's centre stays at 0.5 and its half height becomes 1, which puts the top at 1.5.
  EXPECT_NEAR(hit.point.y, 1.5f, 0.01f);  // the post grew about its centre
}

TEST_F(PhysicsBody, ColliderMovesWithABodyAddedLaterAndStaysWhenItGoes) {
  Floor();
  engine::GameObject* crate = Object("Crate", {0, 3, 0});
  Box(crate, {1, 1, 1});
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 3);  // static until it has a body

  auto* body = crate->AddComponent<engine::Rigidbody>();
  RunFor(2);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);

  engine::GameObject::Destroy(body);
  driver.RunFrames(1);
  // Put back in the air with its body gone, the crate must hang there again as it did at the
  // start.
  crate->transform().SetPosition({0, 3, 0});
  engine::Rigidbody* ball = Ball("Ball", {0, 5, 0});
  RunFor(2);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 3);
  // The crate's top is at 3.5 and the ball's radius is 0.5.
  EXPECT_NEAR(ball->transform().position().y, 4, 0.05f);  // resting on the static crate
}

// A runner whose capsule stands on its feet, its centre lifted off the object's origin, as
// the figures' bodies are: one that cannot turn and one that can (whose centre of mass stays
// at its feet).
class PhysicsOffCentreBody : public physics_test::WorldFixture,
                             public testing::WithParamInterface<bool> {};

TEST_P(PhysicsOffCentreBody, StandsOnItsColliderAndFollowsItsCentre) {
  Floor();
  engine::GameObject* runner = Object("Runner", {2, 0.5f, 0});
  auto* body = runner->AddComponent<engine::Rigidbody>();
  body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = GetParam();
  auto* capsule = runner->AddComponent<engine::CapsuleCollider>();
  capsule->center = {0, 0.95f, 0};
  capsule->radius = 0.3f;
  capsule->height = 1.9f;
  RunFor(1);
  EXPECT_NEAR(runner->transform().position().y, 0, 0.02f);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({2, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_NEAR(hit.point.y, 1.9f, 0.01f);

  capsule->center = {0, 1.45f, 0};  // the object sinks half a metre, without a jump
  driver.RunFrames(1);
  EXPECT_NEAR(runner->transform().position().y, 0, 0.02f);
  RunFor(1);
  EXPECT_NEAR(runner->transform().position().y, -0.5f, 0.02f);
  EXPECT_NEAR(runner->transform().position().x, 2, 0.01f);
  EXPECT_LT(glm::angle(runner->transform().rotation()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsOffCentreBody, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Frozen" : "Turning"; });

// A capsule (radius 0.25, length 1.5) that cannot turn dropped on the floor or on a bar, at
// rest where its surface meets theirs: its ends, its side, its side's middle on a bar's edge,
// and one sunk past its core into the floor, pushed back out.
struct CapsuleDrop {
  const char* name;
  engine::CapsuleDirection direction;
  float tiltZ;  // degrees
  float startY;
  bool onBar;  // a bar across its middle, its top at y = 1
  float restY;
};

class PhysicsCapsuleOnBox : public physics_test::WorldFixture,
                            public testing::WithParamInterface<CapsuleDrop> {};

TEST_P(PhysicsCapsuleOnBox, RestsOnItsSurface) {
  Floor();
  if (GetParam().onBar) Box(Object("Bar", {0, 0.5f, 0}), {2, 1, 0.2f});
  engine::GameObject* drop = Object("Drop", {0, GetParam().startY, 0});
  drop->transform().SetEulerAngles({0, 0, GetParam().tiltZ});
  auto* body = drop->AddComponent<engine::Rigidbody>();
  body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
  auto* capsule = drop->AddComponent<engine::CapsuleCollider>();
  capsule->radius = 0.25f;
  capsule->height = 1.5f;
  capsule->direction = GetParam().direction;
  RunFor(2);
  EXPECT_NEAR(drop->transform().position().y, GetParam().restY, 0.02f);
  EXPECT_NEAR(drop->transform().position().x, 0, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsCapsuleOnBox,
    testing::Values(CapsuleDrop{"Upright", engine::CapsuleDirection::Y, 0, 2, false, 0.75f},
                    CapsuleDrop{"Lying", engine::CapsuleDirection::X, 0, 2, false, 0.25f},
                    // the lower cap's centre half a metre down the core, at 45 degrees
                    CapsuleDrop{"Tilted", engine::CapsuleDirection::Y, 45, 2, false, 0.6036f},
                    CapsuleDrop{"AcrossABar", engine::CapsuleDirection::Z, 0, 2, true, 1.25f},
                    CapsuleDrop{"SunkInTheFloor", engine::CapsuleDirection::Y, 0, 0.1f, false,
                                0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

// A sensor capsule slanting past a bar's edge, its middle 0.23 from the edge: it reaches the
// bar there, while the points of its core above the edge's faces are further than its radius.
TEST_F(PhysicsBody, SlantingCapsuleMeetsABarsEdgeWithTheMiddleOfItsSide) {
  Box(Object("Bar", {0, 0.5f, 0}, "Bar"), {0.2f, 1, 2});
  engine::GameObject* sensor = Object("Sensor", {0, 5, 0});
  sensor->transform().SetEulerAngles({0, 0, -30});
  const glm::vec3 along = sensor->transform().right();
  ASSERT_LT(along.y, 0);
  const glm::vec3 away(-along.y, along.x, 0);
  sensor->transform().SetPosition(glm::vec3(0.1f, 1, 0) + 0.23f * away);
  sensor->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* capsule = sensor->AddComponent<engine::CapsuleCollider>();
  capsule->radius = 0.25f;
  capsule->height = 1.5f;
  capsule->direction = engine::CapsuleDirection::X;
  capsule->isTrigger = true;
  auto* heard = Listen<Recorder>(sensor);
  RunFor(0.1f);
  EXPECT_EQ(heard->heard, std::vector<std::string>{"enter Bar"});

  sensor->transform().SetPosition(glm::vec3(0.1f, 1, 0) + 0.4f * away);
  RunFor(0.1f);
  EXPECT_EQ(heard->heard, (std::vector<std::string>{"enter Bar", "exit Bar"}));
}

TEST_F(PhysicsBody, BoxRestsOnACapsuleLyingOnTheFloor) {
  Floor();
  engine::GameObject* log = Object("Log", {0, 0.25f, 0});
  auto* capsule = log->AddComponent<engine::CapsuleCollider>();
  capsule->radius = 0.25f;
  capsule->direction = engine::CapsuleDirection::X;
  engine::GameObject* crate = Object("Crate", {0, 2, 0});
  Box(crate, {1, 1, 1});
  auto* body = crate->AddComponent<engine::Rigidbody>();
  body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
  RunFor(2);
  EXPECT_NEAR(crate->transform().position().y, 1, 0.02f);
}

// A ball (radius 0.5) dropped on the side of a capsule (radius 0.25) lying still, made before
// or after it (which puts the pair to Bullet in either order).
class PhysicsBallOnCapsule : public physics_test::WorldFixture,
                             public testing::WithParamInterface<bool> {};

TEST_P(PhysicsBallOnCapsule, RestsWhereTheirSurfacesMeet) {
  const auto lay = [&] {
    auto* capsule = Object("Capsule", {0, 1, 0})->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->direction = engine::CapsuleDirection::X;
  };
  if (GetParam()) lay();
  engine::Rigidbody* ball = Ball("Ball", {0.3f, 3, 0});
  if (!GetParam()) lay();
  RunFor(2);
  EXPECT_NEAR(ball->transform().position().y, 1.75f, 0.02f);
  EXPECT_NEAR(ball->transform().position().x, 0.3f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsBallOnCapsule, testing::Values(true, false),
                         [](const auto& info) {
                           return info.param ? "CapsuleFirst" : "BallFirst";
                         });

TEST_F(PhysicsBody, BallWithItsCentreInTheFloorLeavesByTheNearestFace) {
  Floor();
  engine::Rigidbody* ball = Ball("Ball", {9.8f, -0.1f, 0});  // nearer the top than the side
  RunFor(2);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->transform().position().x, 9.8f, 0.05f);
  EXPECT_NEAR(ball->transform().position().z, 0, 0.05f);
}

TEST_F(PhysicsBody, SensorBallMeetsACapsuleDeepInsideIt) {
  engine::GameObject* runner = Object("Runner", {0, 1, 0}, "Runner");
  runner->AddComponent<engine::CapsuleCollider>();
  engine::GameObject* sensor = Object("Sensor", {1, 1, 0});
  sensor->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* sphere = sensor->AddComponent<engine::SphereCollider>();
  sphere->radius = 3;
  sphere->isTrigger = true;
  auto* heard = Listen<Recorder>(sensor);
  RunFor(0.1f);
  sensor->transform().SetPosition({5, 1, 0});
  RunFor(0.1f);
  EXPECT_EQ(heard->heard, (std::vector<std::string>{"enter Runner", "exit Runner"}));
}

// Pushes its body along +z with a steady force, one fixed step at a time.
class Thruster : public engine::Behaviour {
  ENGINE_COMPONENT(Thruster, engine::Behaviour);

 public:
  void FixedUpdate() override { GetComponent<engine::Rigidbody>()->AddForce({0, 0, 2}); }
};

TEST_F(PhysicsBody, ForceAndDragActAtTheirRatesPerSecond) {
  engine::Rigidbody* pushed = Ball("Pushed", {0, 5, 0});
  engine::Rigidbody* slowed = Ball("Slowed", {5, 5, 0});
  for (engine::Rigidbody* body : {pushed, slowed}) body->useGravity = false;
  Listen<Thruster>(&pushed->gameObject());
  slowed->drag = 1;
  slowed->SetVelocity({0, 0, 10});

  // Stops on stepped time because both results depend on exactly one second. The small slack
  // allows for rounding in the sum of steps; one more step of 0.02 s would already make the pushed
  // ball's speed 2.04.
  driver.RunUntil([&] { return engine.clock().fixedTime() >= 1 - 1e-6; }, 5);

  EXPECT_NEAR(pushed->velocity().z, 2, 1e-3f);  // 2 N on 1 kg for a second
  // Drag of 1 decays the speed exponentially, from 10 to about 3.68 after a second.
  EXPECT_NEAR(slowed->velocity().z, 10 * std::exp(-1.0f), 1e-2f);
}

TEST_F(PhysicsBody, SleepingBodyHangsUntilWoken) {
  engine::Rigidbody* ball = Ball("Ball", {0, 5, 0});
  RunFor(0.1f);
  // Put to sleep while falling, so both its speed and its fall have to stop at once.
  ball->Sleep();
  RunFor(1);
  EXPECT_TRUE(ball->IsSleeping());
  EXPECT_FLOAT_EQ(ball->velocity().y, 0);
  const float hung = ball->transform().position().y;

  ball->WakeUp();
  RunFor(0.5f);
  EXPECT_FALSE(ball->IsSleeping());
  // Half a second of falling from rest covers about 1.2 units, so 0.5 leaves ample room.
  EXPECT_LT(ball->transform().position().y, hung - 0.5f);
}

TEST_F(PhysicsBody, KinematicBodyFollowsItsTransformAndPushes) {
  Floor();
  engine::Rigidbody* ball = Ball("Ball", {2, 0.5f, 0});
  engine::GameObject* pusher = Object("Pusher", {0, 0.5f, 0});
  pusher->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Box(pusher, {1, 1, 1});
  RunFor(0.2f);

  // Sixty moves add up to 2 units. The pusher's front face ends at 2.5, so a ball of radius 0.5
  // must have its centre at about 3.
  for (int frame = 0; frame < 60; ++frame) {
    pusher->transform().Translate({2.0f / 60, 0, 0});
    driver.RunFrames(1);
  }

  EXPECT_GT(ball->transform().position().x, 2.95f);
  // The kinematic body ends where its transform was put; the ball does not push it back.
  EXPECT_NEAR(pusher->transform().position().x, 2, 1e-4f);
}

// Drops four tilted, staggered crates on a floor and records them for 150 frames. Each frame adds
// eight entries, a position followed by Euler angles for each crate in creation order. The engine
// is local, so no bodies are carried over into the next call.
std::vector<glm::vec3> Trajectory() {
  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  engine::GameObject* floor = engine.scene().CreateObject("Floor");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* crate = engine.scene().CreateObject("Crate");
    crate->transform().SetPosition({0.3f * i, 1 + 1.1f * i, 0.1f * i});
    crate->transform().SetEulerAngles({10.0f * i, 20.0f * i, 0});
    crate->AddComponent<engine::BoxCollider>();
    bodies.push_back(crate->AddComponent<engine::Rigidbody>());
  }
  // Strikes the top crate away from its centre, so it spins as well as slides.
  bodies[3]->AddImpulseAtPosition({2, 0, 1}, {0.5f, 4, 0});
  std::vector<glm::vec3> trajectory;
  for (int frame = 0; frame < 150; ++frame) {
    driver.RunFrames(1);
    for (engine::Rigidbody* body : bodies) {
      trajectory.push_back(body->transform().position());
      trajectory.push_back(engine::Rotation::ToEuler(body->transform().rotation()));
    }
  }
  return trajectory;
}

TEST(PhysicsDeterminism, SameSceneGivesTheSameTrajectoryTwice) {
  const std::vector<glm::vec3> first = Trajectory();
  // Exact equality without a tolerance: any difference in any frame is a failure.
  EXPECT_TRUE(first == Trajectory());
  // Index 6 is the fourth crate's position in the first frame, and the last entry but one is its
  // position in the final frame. Without this check, two runs in which nothing moved would pass.
  EXPECT_GT(glm::distance(first[first.size() - 2], first[6]), 0.5f);  // it did move
}

}  // namespace

namespace {

// One case: whether the body turns dynamic before the push, and the speed along z that must
// result. The impulse of 3 on a mass of 1 gives 3, or 0 when the push is ignored.
struct SwitchKick {
  const char* name;
  bool becomesDynamic;
  float expectedSpeed;
};

class PhysicsSwitchKick : public physics_test::WorldFixture,
                          public testing::WithParamInterface<SwitchKick> {};

// A ragdoll bone is switched to dynamic and pushed in one call; the switch applies at the next
// step and the push with it, while a body that stays kinematic ignores the push.
TEST_P(PhysicsSwitchKick, ImpulseGivenWithTheSwitchToDynamicArrivesWithIt) {
  engine::Rigidbody* bone = Ball("Bone", {0, 5, 0});
  bone->isKinematic = true;
  bone->useGravity = false;
  RunFor(0.05f);
  // In the staying case this writes true again, so both cases run the same steps.
  bone->isKinematic = !GetParam().becomesDynamic;
  bone->AddImpulseAtPosition({0, 0, 3}, {0, 5, 0});
  RunFor(0.05f);
  EXPECT_NEAR(bone->velocity().z, GetParam().expectedSpeed, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsSwitchKick,
                         testing::Values(SwitchKick{"BecomesDynamic", true, 3},
                                         SwitchKick{"StaysKinematic", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class PhysicsSwitchTeleport : public physics_test::WorldFixture,
                              public testing::WithParamInterface<bool> {};

// A level start puts a fallen figure back on its spot and makes its body dynamic again in the
// same frame: the body starts from where the code put it, not from where it was.
TEST_P(PhysicsSwitchTeleport, ABodyMadeDynamicStartsFromItsTransform) {
  engine::Rigidbody* body = Ball("Runner", {4, 5, 30});
  body->isKinematic = GetParam();
  body->useGravity = false;
  RunFor(0.05f);
  body->transform().SetPosition({0, 1, -5});
  body->isKinematic = false;
  RunFor(0.1f);
  EXPECT_NEAR(glm::distance(body->transform().position(), glm::vec3(0, 1, -5)), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsSwitchTeleport, testing::Values(true, false),
                         [](const auto& info) {
                           return std::string(info.param ? "FromKinematic" : "StaysDynamic");
                         });

}  // namespace
