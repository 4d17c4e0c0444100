// One physics step of a court scene (floor, players as upright capsules steered by velocity,
// a ball, 6 trigger zones) through the engine's components, against the same scene built
// straight on Bullet; the same with two fallen 7-bone ragdolls (p99 step); and the growth of
// the step from 25 to 100 and 400 players. Counters: p99 step in microseconds, heap
// allocations per step (the engine's own; Bullet allocates through malloc), and the engine's
// overhead over bare Bullet with both courts stepped in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Builds one scene twice, as EngineCourt on the engine's components and as BulletCourt on plain
// Bullet, and times their steps. Both read the same constants, bone and zone tables, start spots
// and velocity function, so a change to the layout must reach both or the timings no longer
// compare. Each constructor runs its own settling steps before it returns, so building and landing
// stay out of the measured loops. RunSteps works with either class through its Step method and
// needs at least one iteration; BM_CourtOverhead steps a pair alternately and compares medians.
constexpr float kStep = 0.02f;
// 200 steps of 0.02 s are 4 s of simulated time, spent inside the constructors.
constexpr int kSettleSteps = 200;  // ragdolls land and come to rest
constexpr float kPlayerRadius = 0.3f;
constexpr float kPlayerHeight = 1.8f;
constexpr float kBallRadius = 0.12f;
constexpr float kSpacing = 1.5f;

// Players stand on a square grid around the middle of the court.
glm::vec3 PlayerSpot(int index, int count) {
  // Rounding the root up leaves room for counts that are not squares. For 25 players there are 5
  // columns and half is 3, so the grid spans -3 to 3; for 400 there are 20 columns and it spans
  // -14.25 to 14.25, still on the 60 wide floor.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  const float half = (columns - 1) * kSpacing / 2;
  // The capsule's centre starts at 0.91, leaving a 1 cm gap above the floor, whose top is at y =
  // 0.
  return {(index % columns) * kSpacing - half, kPlayerHeight / 2 + 0.01f,
          static_cast<float>(index / columns) * kSpacing - half};
}

// Each player runs a small circle of its own phase.
glm::vec3 PlayerVelocity(int index, int step) {
  // 0.05 rad per step of 0.02 s is 2.5 rad/s, so a speed of 1.5 gives a circle of radius 0.6 and a
  // lap of about 126 steps. Neighbouring indices are 0.7 rad apart.
  const float angle = 0.05f * static_cast<float>(step) + 0.7f * static_cast<float>(index);
  return {1.5f * std::cos(angle), 0, 1.5f * std::sin(angle)};
}

struct Zone {
  glm::vec3 center;
  // Full edge lengths; BulletCourt halves them because btBoxShape takes half extents.
  glm::vec3 size;
};
// Two hoops, two shooting lanes, two side lines.
constexpr Zone kZones[6] = {{{0, 3, 12}, {1, 1, 1}},    {{0, 3, -12}, {1, 1, 1}},
                            {{0, 1, 8}, {4, 2, 3}},     {{0, 1, -8}, {4, 2, 3}},
                            {{9, 1, 0}, {0.5f, 2, 30}}, {{-9, 1, 0}, {0.5f, 2, 30}}};

// A ragdoll bone: a capsule along an axis, a box or a ball, hung from an earlier bone.
struct BoneLayout {
  // Centre of the bone relative to the ragdoll's spot; each bone is built without rotation.
  glm::vec3 position;
  float mass;
  int shape;       // 0 box, 1 capsule, 2 sphere
  glm::vec3 size;  // box size; capsule radius, height, axis; sphere radius
  // Index into kBones, or -1 for the root, which gets no joint. It must be lower than the bone's
  // own index, because the parent is looked up among the bones already built.
  int parent;
  // Measured from the ragdoll's spot like position, so anchor minus position is the joint point in
  // the bone's own frame.
  glm::vec3 anchor;  // world, at build
  // Unit vector that a hinge turns about or a cone joint twists about.
  glm::vec3 axis;
  bool hinge;
};
constexpr BoneLayout kBones[7] = {
    {{0, 2, 0}, 3, 0, {0.4f, 0.2f, 0.2f}, -1, {}, {}, false},
    {{0, 2.35f, 0}, 3, 1, {0.12f, 0.5f, 1}, 0, {0, 2.1f, 0}, {0, 1, 0}, false},
    {{0, 2.8f, 0}, 1, 2, {0.12f, 0, 0}, 1, {0, 2.65f, 0}, {0, 1, 0}, false},
    {{-0.35f, 2.5f, 0}, 1, 1, {0.06f, 0.4f, 0}, 1, {-0.15f, 2.5f, 0}, {-1, 0, 0}, false},
    {{0.35f, 2.5f, 0}, 1, 1, {0.06f, 0.4f, 0}, 1, {0.15f, 2.5f, 0}, {1, 0, 0}, false},
    {{-0.1f, 1.65f, 0}, 1.5f, 1, {0.07f, 0.5f, 1}, 0, {-0.1f, 1.9f, 0}, {1, 0, 0}, true},
    {{0.1f, 1.65f, 0}, 1.5f, 1, {0.07f, 0.5f, 1}, 0, {0.1f, 1.9f, 0}, {1, 0, 0}, true},
};
// Outside the starting grid of 25 players, which ends at 3 on both axes. The lowest bones end at
// 1.65 - 0.25 = 1.4, so that is how far the ragdolls drop.
constexpr glm::vec3 kRagdollSpots[2] = {{-4, 0, 4}, {4, 0, -4}};

// The scene through the engine's components.
class EngineCourt {
 public:
  EngineCourt(int players, bool ragdolls) {
    engine::GameObject* floor = Object("Floor", {0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    for (int i = 0; i < players; ++i) {
      engine::GameObject* player = Object("Player", PlayerSpot(i, players));
      auto* body = player->AddComponent<engine::Rigidbody>();
      // Keeps the capsules upright while they are pushed around; BulletCourt does the same with a
      // zero angular factor.
      body->freezeRotationX = body->freezeRotationY = body->freezeRotationZ = true;
      auto* capsule = player->AddComponent<engine::CapsuleCollider>();
      capsule->radius = kPlayerRadius;
      capsule->height = kPlayerHeight;
      players_.push_back(body);
    }
    engine::GameObject* ball = Object("Ball", {0.7f, 3, 0.7f});
    ball->AddComponent<engine::Rigidbody>()->mass = 0.6f;
    ball->AddComponent<engine::SphereCollider>()->radius = kBallRadius;
    for (const Zone& zone : kZones) {
      auto* box = Object("Zone", zone.center)->AddComponent<engine::BoxCollider>();
      box->size = zone.size;
      box->isTrigger = true;
    }
    if (ragdolls)
      for (const glm::vec3& spot : kRagdollSpots) AddRagdoll(spot);
    // Leaves step_ at 200 in both courts, so the measured steps start at the same phase of the
    // players' circles.
    for (int i = 0; i < kSettleSteps; ++i) Step();
  }

  void Step() {
    for (std::size_t i = 0; i < players_.size(); ++i) {
      glm::vec3 velocity = PlayerVelocity(static_cast<int>(i), step_);
      // Keeps the vertical speed that gravity and the floor have produced; writing the 0 from
      // PlayerVelocity would cancel the fall on each step.
      velocity.y = players_[i]->velocity().y;
      players_[i]->SetVelocity(velocity);
    }
    // Steps the physics world directly instead of calling engine_.Step, so the rest of a frame is
    // not in the measurement.
    world_.Step(kStep);
    ++step_;
  }

 private:
  engine::GameObject* Object(const char* name, const glm::vec3& position,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine_.scene().CreateObject(name, parent);
    // Set after parenting and in world space, so a nested bone can be given its spot plus its
    // layout position without subtracting the parent's.
    object->transform().SetPosition(position);
    return object;
  }

  void AddRagdoll(const glm::vec3& spot) {
    // Runs parallel to kBones, which lets layout.parent index it directly.
    std::vector<engine::GameObject*> bones;
    for (const BoneLayout& layout : kBones) {
      engine::GameObject* parent = layout.parent < 0 ? nullptr : bones[layout.parent];
      engine::GameObject* bone = Object("Bone", spot + layout.position, parent);
      bone->AddComponent<engine::Rigidbody>()->mass = layout.mass;
      AddShape(*bone, layout);
      if (parent) {
        engine::Joint* joint =
            layout.hinge ? static_cast<engine::Joint*>(bone->AddComponent<engine::HingeJoint>())
                         : bone->AddComponent<engine::ConeTwistJoint>();
        joint->connectedBody = parent->GetComponent<engine::Rigidbody>();
        // For the second bone this is 2.1 - 2.35 = -0.25 in y, the lower tip of its 0.5 long
        // capsule. A plain subtraction is enough because the bones start unrotated.
        joint->anchor = layout.anchor - layout.position;
        joint->axis = layout.axis;
      }
      bones.push_back(bone);
    }
    // Tips the ragdoll over along z: 3 units of impulse on a mass of 3 is a change of 1 m/s.
    // BulletCourt applies the same push.
    bones[1]->GetComponent<engine::Rigidbody>()->AddImpulse({0, 0, 3});
  }

  static void AddShape(engine::GameObject& bone, const BoneLayout& layout) {
    if (layout.shape == 0) {
      bone.AddComponent<engine::BoxCollider>()->size = layout.size;
    } else if (layout.shape == 1) {
      auto* capsule = bone.AddComponent<engine::CapsuleCollider>();
      capsule->radius = layout.size.x;
      capsule->height = layout.size.y;
      // The axis travels as a float in size.z: 0 is x and 1 is y, the same reading as in
      // BulletCourt::ShapeOf.
      capsule->direction = static_cast<engine::CapsuleDirection>(static_cast<int>(layout.size.z));
    } else {
      bone.AddComponent<engine::SphereCollider>()->radius = layout.size.x;
    }
  }

  engine::Engine engine_;
  // Initialised from engine_, so it has to stay declared after it.
  engine::PhysicsWorld& world_ = engine::PhysicsWorld::Of(engine_);
  std::vector<engine::Rigidbody*> players_;
  int step_ = 0;
};

btVector3 Bt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}

// The same scene written straight on Bullet, as a game without the engine would.
class BulletCourt {
 public:
  BulletCourt(int players, bool ragdolls) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bounding boxes of sleeping and static bodies are then not recomputed on each step.
    world_.setForceUpdateAllAabbs(false);
    AddBody(std::make_unique<btBoxShape>(btVector3(30, 0.5f, 30)), {0, -0.5f, 0}, 0);
    for (int i = 0; i < players; ++i) {
      // Bullet measures a capsule between the centres of its end spheres, so a 1.8 tall player of
      // radius 0.3 needs 1.8 - 0.6 = 1.2.
      btRigidBody& body = AddBody(
          std::make_unique<btCapsuleShape>(kPlayerRadius, kPlayerHeight - 2 * kPlayerRadius),
          PlayerSpot(i, players), 1);
      body.setAngularFactor(btVector3(0, 0, 0));
      players_.push_back(&body);
    }
    AddBody(std::make_unique<btSphereShape>(kBallRadius), {0.7f, 3, 0.7f}, 0.6f);
    for (const Zone& zone : kZones) {
      btRigidBody& body =
          AddBody(std::make_unique<btBoxShape>(Bt(zone.size / 2.0f)), zone.center, 0);
      // Overlaps with the zone are still detected but push nothing, which makes a static body act
      // as a trigger.
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    if (ragdolls)
      for (const glm::vec3& spot : kRagdollSpots) AddRagdoll(spot);
    for (int i = 0; i < kSettleSteps; ++i) Step();
  }

  ~BulletCourt() {
    // The world holds raw pointers, and the vectors are destroyed before it, so everything must be
    // taken out first. Constraints go before bodies because removing one still touches the two
    // bodies it links.
    for (auto& constraint : constraints_) world_.removeConstraint(constraint.get());
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  void Step() {
    for (std::size_t i = 0; i < players_.size(); ++i) {
      btVector3 velocity = Bt(PlayerVelocity(static_cast<int>(i), step_));
      velocity.setY(players_[i]->getLinearVelocity().y());
      players_[i]->setLinearVelocity(velocity);
      // Setting a velocity does not wake a sleeping body in Bullet, so each player is activated
      // explicitly.
      players_[i]->activate();
    }
    // With zero substeps Bullet advances by exactly the time passed in, once per call, with no
    // accumulator or interpolation.
    world_.stepSimulation(kStep, 0, kStep);
    ++step_;
  }

 private:
  btRigidBody& AddBody(std::unique_ptr<btCollisionShape> shape, const glm::vec3& position,
                       float mass) {
    btVector3 inertia(0, 0, 0);
    // A mass of 0 marks a static body in Bullet, and its inertia stays zero.
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform.setOrigin(Bt(position));
    auto body = std::make_unique<btRigidBody>(info);
    body->setSleepingThresholds(0.1f, 0.1f);
    // Bullet scales the spin by (1 - damping)^dt, so this value, about 0.049, yields a decay of
    // exp(-0.05 dt).
    body->setDamping(0, 1 - std::exp(-0.05f));  // the engine's default angular drag
    world_.addRigidBody(body.get());
    shapes_.push_back(std::move(shape));
    bodies_.push_back(std::move(body));
    // The reference stays valid as bodies_ grows, since the vector moves its pointers and not the
    // bodies.
    return *bodies_.back();
  }

  static std::unique_ptr<btCollisionShape> ShapeOf(const BoneLayout& layout) {
    if (layout.shape == 0) return std::make_unique<btBoxShape>(Bt(layout.size / 2.0f));
    if (layout.shape == 2) return std::make_unique<btSphereShape>(layout.size.x);
    const float between = layout.size.y - 2 * layout.size.x;
    if (layout.size.z == 0) return std::make_unique<btCapsuleShapeX>(layout.size.x, between);
    return std::make_unique<btCapsuleShape>(layout.size.x, between);
  }

  void AddRagdoll(const glm::vec3& spot) {
    std::vector<btRigidBody*> bones;
    for (const BoneLayout& layout : kBones) {
      btRigidBody& bone = AddBody(ShapeOf(layout), spot + layout.position, layout.mass);
      if (layout.parent >= 0) {
        btRigidBody& parent = *bones[layout.parent];
        // Bullet's hinge turns about the z axis of its joint frame and its cone joint twists about
        // x, so the frame is rotated to bring that axis onto layout.axis.
        const btVector3 primary = layout.hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0);
        const btTransform inSelf(shortestArcQuat(primary, Bt(layout.axis)),
                                 Bt(layout.anchor - layout.position));
        // Expresses the same world frame from the parent's side, so the joint starts without any
        // error to correct. For the second bone the anchor at 2.1 lies 0.1 above the parent's
        // centre at 2.
        const btTransform inParent =
            parent.getWorldTransform().inverse() * bone.getWorldTransform() * inSelf;
        std::unique_ptr<btTypedConstraint> joint;
        if (layout.hinge) {
          joint = std::make_unique<btHingeConstraint>(bone, parent, inSelf, inParent);
        } else {
          auto cone = std::make_unique<btConeTwistConstraint>(bone, parent, inSelf, inParent);
          // Swing of 45 degrees both ways and twist of 30 degrees, in radians.
          cone->setLimit(0.785f, 0.785f, 0.524f);
          joint = std::move(cone);
        }
        // The true turns off collisions between the two linked bones, whose shapes touch or
        // overlap at the joint.
        world_.addConstraint(joint.get(), true);
        constraints_.push_back(std::move(joint));
      }
      bones.push_back(&bone);
    }
    bones[1]->applyCentralImpulse(btVector3(0, 0, 3));
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // Keeps pointers to the four objects above, so they must be declared before it and outlive it.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  // Declared before bodies_ so that the shapes are destroyed after the bodies using them.
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btTypedConstraint>> constraints_;
  std::vector<btRigidBody*> players_;
  int step_ = 0;
};

double Micros(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// The value below which `share` of the sorted samples lie.
double Percentile(std::vector<double>& samples, double share) {
  std::sort(samples.begin(), samples.end());
  // Sorts the caller's vector in place and rounds the rank down: for 200 samples, 0.99 * 199 =
  // 197.01 picks index 197. The samples must not be empty.
  return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

// Times every step and reports the 99th percentile and the allocations per step.
template <class Court>
void RunSteps(benchmark::State& state, Court& court) {
  std::vector<double> micros;
  // Reserved before the allocation count is read, so that storing the samples does not show up as
  // allocations of the step.
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  const long long before = bench::allocations.load();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    court.Step();
    micros.push_back(Micros(start));
  }
  state.counters["allocs_per_step"] = static_cast<double>(bench::allocations.load() - before) /
                                      static_cast<double>(state.iterations());
  state.counters["p99_us"] = Percentile(micros, 0.99);
}

void BM_EngineCourtStep(benchmark::State& state) {
  EngineCourt court(static_cast<int>(state.range(0)), false);
  RunSteps(state, court);
}
BENCHMARK(BM_EngineCourtStep)->Arg(25)->Arg(100)->Arg(400);

void BM_BulletCourtStep(benchmark::State& state) {
  BulletCourt court(static_cast<int>(state.range(0)), false);
  RunSteps(state, court);
}
BENCHMARK(BM_BulletCourtStep)->Arg(25)->Arg(100)->Arg(400);

// Both courts stepped in turn, so that they share whatever else the machine is doing; the
// engine's extra time over bare Bullet, from the median steps.
void BM_CourtOverhead(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  EngineCourt withEngine(players, false);
  BulletCourt bare(players, false);
  std::vector<double> engineMicros;
  std::vector<double> bareMicros;
  engineMicros.reserve(static_cast<std::size_t>(state.max_iterations));
  bareMicros.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    withEngine.Step();
    engineMicros.push_back(Micros(start));
    start = std::chrono::steady_clock::now();
    bare.Step();
    bareMicros.push_back(Micros(start));
  }
  const double engineMedian = Percentile(engineMicros, 0.5);
  const double bareMedian = Percentile(bareMicros, 0.5);
  state.counters["engine_us"] = engineMedian;
  state.counters["bullet_us"] = bareMedian;
  // Medians of 110 and 100 microseconds give 10 percent.
  state.counters["overhead_pct"] = 100 * (engineMedian / bareMedian - 1);
}
BENCHMARK(BM_CourtOverhead)->Arg(25)->Arg(100)->Arg(400);

void BM_EngineCourtWithRagdollsStep(benchmark::State& state) {
  // Two ragdolls add 14 bones and 12 joints to the 25 players.
  EngineCourt court(25, true);
  RunSteps(state, court);
}
BENCHMARK(BM_EngineCourtWithRagdollsStep);

void BM_BulletCourtWithRagdollsStep(benchmark::State& state) {
  BulletCourt court(25, true);
  RunSteps(state, court);
}
BENCHMARK(BM_BulletCourtWithRagdollsStep);

}  // namespace
