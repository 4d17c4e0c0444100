/*
 * Checks which contact messages objects receive and when. The tests build a small scene with the
 * fixture's helpers, attach Recorder listeners before time runs, advance the simulation, then
 * compare the recorded strings, in order, with a full expected list. Solid contacts are recorded
 * as "hit", trigger overlaps as "enter" and "exit". Small behaviours in the file drive the bodies
 * from FixedUpdate or throw from a callback, and one parameterised suite covers the ways a
 * collider can leave a trigger.
 */
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsWorldFixture.h"

namespace {

using physics_test::Recorder;
using Heard = std::vector<std::string>;

class PhysicsContacts : public physics_test::WorldFixture {};

// Slides its object along +x in fixed steps, before the physics step sees it.
class Slider : public engine::Behaviour {
  ENGINE_COMPONENT(Slider, engine::Behaviour);

 public:
  float speed = 3;
  void FixedUpdate() override { transform().Translate({speed * engine::Time::deltaTime(), 0, 0}); }
};

// Fails inside a collision callback, so a test can see that the error is logged and that another
// listener on the same object still gets its message.
class Thrower : public engine::Behaviour {
  ENGINE_COMPONENT(Thrower, engine::Behaviour);

 public:
  void OnCollisionEnter(const engine::Collision&) override { throw std::runtime_error("boom"); }
};

// The floor's list depends on landing order, which the start heights fix: the undersides begin at
// 1.5 (ball), 2.5 (crate) and 3.25 (pill, 4 less half its 1.5 height). Changing a height or size
// can reorder the expected list.
TEST_F(PhysicsContacts, FallingBodiesHitTheFloorOnceWithItsTagAndContact) {
  engine::GameObject* floor = Floor("Court");
  auto* floorHeard = Listen<Recorder>(floor);
  std::vector<engine::GameObject*> bodies = {&Ball("Ball", {-3, 2, 0})->gameObject(),
                                             Object("Crate", {0, 3, 0}, "Crate"),
                                             Object("Pill", {3, 4, 0}, "Pill")};
  Box(bodies[1], {1, 1, 1});
  bodies[2]->AddComponent<engine::CapsuleCollider>()->height = 1.5f;
  // Starts at 1 because the ball at index 0 already has the Rigidbody that Ball returned.
  for (int i = 1; i < 3; ++i) bodies[i]->AddComponent<engine::Rigidbody>();
  std::vector<Recorder*> heard;
  for (engine::GameObject* body : bodies) heard.push_back(Listen<Recorder>(body));

  RunFor(3);

  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(bodies[i]->name);
    EXPECT_EQ(heard[i]->heard, Heard{"hit Court"});
    // An ASSERT rather than an EXPECT, since the next line indexes the first collision and would
    // read past the end of an empty list.
    ASSERT_EQ(heard[i]->collisions.size(), 1u);
    const engine::Collision& hit = heard[i]->collisions[0];
    EXPECT_EQ(hit.gameObject.get(), floor);
    // A hit on the floor names its object but carries no body; the floor's own record, checked
    // below, does carry the ball's.
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_NEAR(hit.point.y, 0, 0.05f);
    // The contact may lie anywhere under the body, up to 0.5 from the centre for the unit crate,
    // hence the wide tolerance.
    EXPECT_NEAR(hit.point.x, bodies[i]->transform().position().x, 0.6f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  }
  EXPECT_EQ(floorHeard->heard, (Heard{"hit Ball", "hit Crate", "hit Pill"}));
  // The normal points towards the listener: up for a body that landed, down for the floor it
  // landed on.
  EXPECT_NEAR(floorHeard->collisions[0].normal.y, -1, 1e-3f);
  EXPECT_EQ(floorHeard->collisions[0].rigidbody.get(),
            bodies[0]->GetComponent<engine::Rigidbody>());
  EXPECT_NEAR(bodies[0]->transform().position().y, 0.5f, 0.05f);
}

// Runs its body round a small circle by setting its velocity, as players are steered.
class Runner : public engine::Behaviour {
  ENGINE_COMPONENT(Runner, engine::Behaviour);

 public:
  float angle = 0;
  // Speed 1.5 at 2.5 rad/s gives a circle of radius 1.5 / 2.5 = 0.6. The body's own vertical
  // velocity is passed back unchanged, so steering doesn't cancel falling or landing. Needs a
  // Rigidbody on the same object.
  void FixedUpdate() override {
    auto* body = GetComponent<engine::Rigidbody>();
    angle += 2.5f * engine::Time::deltaTime();
    body->SetVelocity({1.5f * std::cos(angle), body->velocity().y, 1.5f * std::sin(angle)});
  }
};

// The capsule's lower end starts at 0.95 - 0.9 = 0.05 above the floor, so it lands once and then
// keeps moving in contact. Contact points that shift under a running body must not be told as new
// hits.
TEST_F(PhysicsContacts, BodyRunningOnTheFloorHitsItOnce) {
  Floor();
  engine::GameObject* player = Object("Player", {0, 0.95f, 0});
  auto* body = player->AddComponent<engine::Rigidbody>();
  body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
  player->AddComponent<engine::CapsuleCollider>()->height = 1.8f;
  Listen<Runner>(player);
  auto* heard = Listen<Recorder>(player);

  RunFor(4);

  EXPECT_EQ(heard->heard, Heard{"hit Floor"});
  // Guards against passing trivially: a body that had stopped would also record a single hit.
  EXPECT_GT(glm::length(body->velocity()), 1);
}

// At 3 units a second for 5 seconds the sensor goes from x = -2 to about 13, beyond C. With half
// widths 0.25 and 0.5 it overlaps A from x = 1.25 to 2.75 and reaches B only at 4.25, so each exit
// comes before the next enter.
TEST_F(PhysicsContacts, KinematicSensorMeetsEachObjectInTurn) {
  engine::GameObject* sensor = Object("Sensor", {-2, 0.5f, 0}, "Sensor");
  sensor->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Box(sensor, {0.5f, 0.5f, 0.5f}, true);
  Listen<Slider>(sensor);
  auto* heard = Listen<Recorder>(sensor);
  // A static box, a kinematic body and a static trigger along the way.
  engine::GameObject* a = Object("A", {2, 0.5f, 0}, "A");
  engine::GameObject* b = Object("B", {5, 0.5f, 0}, "B");
  engine::GameObject* c = Object("C", {8, 0.5f, 0}, "C");
  Box(a, {1, 1, 1});
  Box(b, {1, 1, 1});
  b->AddComponent<engine::Rigidbody>()->isKinematic = true;
  Box(c, {1, 1, 1}, true);
  auto* aHeard = Listen<Recorder>(a);

  RunFor(5);

  EXPECT_EQ(heard->heard, (Heard{"enter A", "exit A", "enter B", "exit B", "enter C", "exit C"}));
  EXPECT_EQ(aHeard->heard, (Heard{"enter Sensor", "exit Sensor"}));
}

// Feet has a collider but no body of its own, so it belongs to Bot's body, and both objects hear
// the one hit. Bot's Thrower raises an exception on that hit, which must end up as a single logged
// error naming the callback, while Bot's Recorder still hears it.
TEST_F(PhysicsContacts, CollidersOfABodyTellItsObjectToo) {
  Floor();
  engine::GameObject* bot = Object("Bot", {0, 2, 0}, "Bot");
  bot->AddComponent<engine::Rigidbody>();
  Listen<Thrower>(bot);
  auto* botHeard = Listen<Recorder>(bot);
  engine::GameObject* feet = Object("Feet", {0, 1.5f, 0}, "Feet", bot);
  Box(feet, {1, 0.2f, 1});
  auto* feetHeard = Listen<Recorder>(feet);
  std::vector<std::string> errors;
  const auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });

  RunFor(2);
  // The sink's lambda refers to the local errors list, so the old sink goes back before the ASSERT
  // below can return early.
  engine::Log::SetSink(previous);

  EXPECT_EQ(botHeard->heard, Heard{"hit Floor"});
  EXPECT_EQ(feetHeard->heard, Heard{"hit Floor"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("OnCollisionEnter"), std::string::npos);
  EXPECT_NEAR(feet->transform().position().y, 0.1f, 0.05f);
}

// One way of leaving a trigger, with an optional way back. Both lists hold everything heard since
// the start, because the recorder isn't cleared in between; a null comeBack leaves the second list
// unused.
struct Departure {
  const char* name;
  std::function<void(engine::GameObject& runner, engine::CapsuleCollider& capsule)> leave;
  Heard afterLeaving;
  std::function<void(engine::GameObject& runner, engine::CapsuleCollider& capsule)> comeBack;
  Heard afterComingBack;
};

class PhysicsTriggerDeparture : public physics_test::WorldFixture,
                                public testing::WithParamInterface<Departure> {};

// Moving the object or the collider's centre out of the zone gives an exit. Disabling,
// deactivating or destroying gives none, yet switching back on gives a second enter, so listeners
// can't count on enters and exits pairing up.
TEST_P(PhysicsTriggerDeparture, OnlyAColliderThatMovesAwaySaysGoodbye) {
  engine::GameObject* zone = Object("Zone", {0, 1, 0}, "Zone");
  Box(zone, {2, 2, 2}, true);
  auto* heard = Listen<Recorder>(zone);
  engine::GameObject* runner = Object("Runner", {0, 1, 0}, "Runner");
  runner->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* capsule = runner->AddComponent<engine::CapsuleCollider>();
  RunFor(0.2f);
  ASSERT_EQ(heard->heard, Heard{"enter Runner"});

  GetParam().leave(*runner, *capsule);
  RunFor(0.5f);
  EXPECT_EQ(heard->heard, GetParam().afterLeaving);
  // The destroying cases stop here, so runner and capsule aren't used again once they are gone.
  if (!GetParam().comeBack) return;
  GetParam().comeBack(*runner, *capsule);
  RunFor(0.5f);
  EXPECT_EQ(heard->heard, GetParam().afterComingBack);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerDeparture,
    testing::Values(Departure{"MovedAway",
                              [](engine::GameObject& runner, engine::CapsuleCollider&) {
                                runner.transform().SetPosition({10, 1, 0});
                              },
                              {"enter Runner", "exit Runner"},
                              [](engine::GameObject& runner, engine::CapsuleCollider&) {
                                runner.transform().SetPosition({0, 1, 0});
                              },
                              {"enter Runner", "exit Runner", "enter Runner"}},
                    Departure{"CentreLifted",
                              [](engine::GameObject&, engine::CapsuleCollider& capsule) {
                                // The object stays inside the zone; just its collider goes, to y =
                                // 101.
                                capsule.center = {0, 100, 0};
                              },
                              {"enter Runner", "exit Runner"},
                              [](engine::GameObject&, engine::CapsuleCollider& capsule) {
                                capsule.center = {0, 0, 0};
                              },
                              {"enter Runner", "exit Runner", "enter Runner"}},
                    Departure{"ColliderDisabled",
                              [](engine::GameObject&, engine::CapsuleCollider& capsule) {
                                capsule.SetEnabled(false);
                              },
                              {"enter Runner"},
                              [](engine::GameObject&, engine::CapsuleCollider& capsule) {
                                capsule.SetEnabled(true);
                              },
                              {"enter Runner", "enter Runner"}},
                    Departure{"ObjectDeactivated",
                              [](engine::GameObject& runner, engine::CapsuleCollider&) {
                                runner.SetActive(false);
                              },
                              {"enter Runner"},
                              [](engine::GameObject& runner, engine::CapsuleCollider&) {
                                runner.SetActive(true);
                              },
                              {"enter Runner", "enter Runner"}},
                    Departure{"ColliderDestroyed",
                              [](engine::GameObject&, engine::CapsuleCollider& capsule) {
                                engine::GameObject::Destroy(&capsule);
                              },
                              {"enter Runner"},
                              nullptr,
                              {}},
                    Departure{"ObjectDestroyed",
                              [](engine::GameObject& runner, engine::CapsuleCollider&) {
                                engine::GameObject::Destroy(&runner);
                              },
                              {"enter Runner"},
                              nullptr,
                              {}}),
    [](const testing::TestParamInfo<Departure>& info) { return std::string(info.param.name); });

// Contacts follow the collider's centre, not the object's origin: the capsule is at y = 101 while
// its object stands at y = 1, right in the ball's path.
TEST_F(PhysicsContacts, CapsuleWithItsCentreLiftedTouchesNothingBelow) {
  Floor();
  engine::Rigidbody* ball = Ball("Ball", {0, 3, 0});
  engine::GameObject* runner = Object("Runner", {0, 1, 0}, "Runner");
  runner->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* capsule = runner->AddComponent<engine::CapsuleCollider>();
  capsule->center = {0, 100, 0};

  RunFor(2);

  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);  // fell past where it stood
  // The sphere reaches down to y = 0.6, which takes in the top of the resting ball at 1.0 but not
  // the floor at 0. Comparing the whole list also shows that the capsule isn't found at its
  // object's position.
  EXPECT_TRUE(engine::Physics::OverlapSphere({0, 1.5f, 0}, 0.9f) ==
              std::vector<engine::Collider*>{ball->GetComponent<engine::Collider>()});
  EXPECT_TRUE(engine::Physics::OverlapSphere({0, 101, 0}, 0.2f) ==
              std::vector<engine::Collider*>{capsule});
}

}  // namespace
