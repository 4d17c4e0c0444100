#include <algorithm>

#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsWorldFixture.h"

namespace {

class PhysicsRagdoll : public physics_test::WorldFixture {
 protected:
  // The joint is null for the root bone, which has nothing to hang from.
  struct Bone {
    engine::GameObject* object;
    engine::Joint* joint;
  };

  template <class C>
  C* Shape(engine::GameObject* object) {
    return object->AddComponent<C>();
  }

  // A bone at `position` (world), a child of `parent`, jointed to it at `anchor` (world).
  template <class J>
  Bone AddBone(const std::string& name, const glm::vec3& position, engine::GameObject* parent,
               float mass, const glm::vec3& anchor, const glm::vec3& axis) {
    // The object is placed before the anchor is worked out, because turning a world point into a
    // local one depends on the bone's pose. The parent must already have its Rigidbody.
    engine::GameObject* object = Object(name, position, "Ragdoll", parent);
    object->AddComponent<engine::Rigidbody>()->mass = mass;
    J* joint = nullptr;
    if (parent) {
      joint = object->AddComponent<J>();
      joint->connectedBody = parent->GetComponent<engine::Rigidbody>();
      joint->anchor = object->transform().InverseTransformPoint(anchor);
      joint->axis = axis;
    }
    bones.push_back({object, joint});
    // Returned by value, so a bone kept by the caller stays valid when the list grows.
    return bones.back();
  }

  // The height runs from end to end: a thigh centred at y 1.65 with height 0.5 reaches from 1.4 up
  // to its hinge at 1.9.
  engine::CapsuleCollider* Limb(engine::GameObject* bone, float radius, float height,
                                engine::CapsuleDirection direction) {
    auto* capsule = bone->AddComponent<engine::CapsuleCollider>();
    capsule->radius = radius;
    capsule->height = height;
    capsule->direction = direction;
    return capsule;
  }

  // Pelvis, spine, head, two arms and two thighs, standing on its feet 1.4 above the floor.
  void BuildRagdoll() {
    using engine::CapsuleDirection;
    // The tests pick bones by index, so the order of creation matters: pelvis 0, spine 1, head 2,
    // left arm 3, left thigh 4, right arm 5, right thigh 6. The joint type given for the pelvis
    // goes unused, as it has no parent.
    engine::GameObject* pelvis =
        AddBone<engine::ConeTwistJoint>("Pelvis", {0, 2, 0}, nullptr, 3, {}, {}).object;
    Box(pelvis, {0.4f, 0.2f, 0.2f});
    engine::GameObject* spine =
        AddBone<engine::ConeTwistJoint>("Spine", {0, 2.35f, 0}, pelvis, 3, {0, 2.1f, 0}, {0, 1, 0})
            .object;
    Limb(spine, 0.12f, 0.5f, CapsuleDirection::Y);
    engine::GameObject* head =
        AddBone<engine::ConeTwistJoint>("Head", {0, 2.8f, 0}, spine, 1, {0, 2.65f, 0}, {0, 1, 0})
            .object;
    head->AddComponent<engine::SphereCollider>()->radius = 0.12f;
    // The side mirrors x. An arm centred 0.35 out and 0.4 long has its inner end at 0.15, exactly
    // where its joint is.
    for (float side : {-1.0f, 1.0f}) {
      engine::GameObject* arm =
          AddBone<engine::ConeTwistJoint>(side < 0 ? "ArmL" : "ArmR", {0.35f * side, 2.5f, 0},
                                          spine, 1, {0.15f * side, 2.5f, 0}, {side, 0, 0})
              .object;
      Limb(arm, 0.06f, 0.4f, CapsuleDirection::X);
      Bone thigh =
          AddBone<engine::HingeJoint>(side < 0 ? "ThighL" : "ThighR", {0.1f * side, 1.65f, 0},
                                      pelvis, 1.5f, {0.1f * side, 1.9f, 0}, {1, 0, 0});
      Limb(thigh.object, 0.07f, 0.5f, CapsuleDirection::Y);
      // The cast holds because the thigh was added with HingeJoint just above.
      auto* knee = static_cast<engine::HingeJoint*>(thigh.joint);
      knee->useLimits = true;
      knee->minAngle = -100;
      knee->maxAngle = 30;
    }
  }

  // Loose: dynamic bones with colliders. Otherwise dormant: animated, touching nothing.
  void Loosen(bool loose) {
    for (const Bone& bone : bones) {
      bone.object->GetComponent<engine::Collider>()->SetEnabled(loose);
      bone.object->GetComponent<engine::Rigidbody>()->isKinematic = !loose;
    }
  }

  // Where each joint sits in its connected body, from the poses now.
  void RememberConnectedAnchors() {
    // Cleared so that it can be called again after the pose has changed. The list runs parallel to
    // the bones, which is why the jointless pelvis gets a zero entry that is never read.
    connectedAnchors.clear();
    for (const Bone& bone : bones) {
      connectedAnchors.push_back(
          bone.joint ? bone.joint->connectedBody->transform().InverseTransformPoint(
                           bone.object->transform().TransformPoint(bone.joint->anchor))
                     : glm::vec3(0));
    }
  }

  // How far apart the two ends of the worst joint are.
  float WidestJoint() const {
    // In a joint that holds, the bone's own anchor and the remembered point in the connected body
    // are the same place in the world. The distance between them is how far the joint has been
    // pulled apart.
    float widest = 0;
    for (std::size_t i = 0; i < bones.size(); ++i) {
      if (!bones[i].joint) continue;
      const glm::vec3 own = bones[i].object->transform().TransformPoint(bones[i].joint->anchor);
      const glm::vec3 theirs =
          bones[i].joint->connectedBody->transform().TransformPoint(connectedAnchors[i]);
      widest = std::max(widest, glm::distance(own, theirs));
    }
    return widest;
  }

  std::vector<Bone> bones;
  std::vector<glm::vec3> connectedAnchors;
};

TEST_F(PhysicsRagdoll, FallsAsOneHeapAndStaysConnected) {
  Floor();
  BuildRagdoll();
  ASSERT_EQ(bones.size(), 7u);
  RememberConnectedAnchors();
  // A sideways push at the spine, so that the figure topples instead of coming straight down.
  bones[1].object->GetComponent<engine::Rigidbody>()->AddImpulse({0, 0, 3});

  float widest = 0;
  // Measured after every frame, since a joint could be torn open on impact and close again before
  // the end.
  for (int frame = 0; frame < 240; ++frame) {
    driver.RunFrames(1);
    widest = std::max(widest, WidestJoint());
  }

  EXPECT_LT(widest, 0.05f);
  const glm::vec3 pelvis = bones[0].object->transform().position();
  for (const Bone& bone : bones) {
    SCOPED_TRACE(bone.object->name);
    const glm::vec3 at = bone.object->transform().position();
    // Above zero means no bone sank through the floor, and below 0.6 means none is left standing.
    // The last check keeps each bone within 1 of the pelvis, seen from above.
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, 0.6f);
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(pelvis.x, pelvis.z)), 1);
  }
}

TEST_F(PhysicsRagdoll, HiddenShownAndCutRagdollKeepsItsJoints) {
  Floor();
  BuildRagdoll();
  engine::GameObject* pelvis = bones[0].object;
  RunFor(0.3f);
  // The other bones are all descendants of the pelvis, so this hides the whole ragdoll.
  pelvis->SetActive(false);
  RunFor(0.3f);
  pelvis->SetActive(true);
  RememberConnectedAnchors();  // joints link again from the poses they are shown in
  RunFor(1);
  EXPECT_LT(WidestJoint(), 0.05f);

  // The list still has an entry for the destroyed arm, so from here on bones are picked by index
  // and WidestJoint is not called.
  engine::GameObject::Destroy(bones[3].object);  // an arm comes off
  bones[1].joint->SetEnabled(false);             // and the spine lets go of the pelvis
  RunFor(2);
  // The joint is 0.3 from the spine's centre and 0.15 from the head's, so while it holds they can
  // be at most 0.45 apart, however they turn.
  EXPECT_LT(glm::distance(bones[2].object->transform().position(),
                          bones[1].object->transform().position()),
            0.5f);  // the head still holds on to the spine
  EXPECT_GT(bones[0].object->transform().position().y, 0);
}

// A figure's ragdoll while it is animated: kinematic bones without colliders, carried along.
// Bullet steps none of it until it falls loose, and it falls with the motion it had.
TEST_F(PhysicsRagdoll, DormantRagdollIsLeftOutUntilItFallsLooseAndKeepsItsMotion) {
  Floor();
  BuildRagdoll();
  Loosen(false);
  RunFor(0.1f);
  ASSERT_EQ(world.simulatedBodyCount(), 1u);  // the floor
  EXPECT_EQ(world.simulatedJointCount(), 0u);

  engine::Transform& pelvis = bones[0].object->transform();
  RememberConnectedAnchors();
  for (int frame = 0; frame < 30; ++frame) {  // carried along at 3 m/s
    pelvis.SetPosition(pelvis.position() + glm::vec3(3.0f / 60, 0, 0));
    driver.RunFrames(1);
  }
  const float x = pelvis.position().x;
  Loosen(true);
  driver.RunFrames(6);
  EXPECT_EQ(world.simulatedBodyCount(), 1u + bones.size());
  EXPECT_EQ(world.simulatedJointCount(), bones.size() - 1);
  // Five of the six steps at the speed it was carried at (the first is the switch).
  EXPECT_NEAR(pelvis.position().x - x, 3.0f * 5 / 60, 0.02f);
  RunFor(2);
  EXPECT_LT(WidestJoint(), 0.05f);
  EXPECT_LT(pelvis.position().y, 0.6f);

  Loosen(false);  // back on its feet
  RunFor(0.1f);
  EXPECT_EQ(world.simulatedBodyCount(), 1u);
  EXPECT_EQ(world.simulatedJointCount(), 0u);
}

// A dormant bone's velocity is its last step's move, its parents' moves and turns included:
// the pelvis carries everything, the turning spine swings the head and the arms.
TEST_F(PhysicsRagdoll, DormantBonesMoveWithTheirParents) {
  engine::Time::SetFixedDeltaTime(1.0f / 60);  // a step a frame
  Floor();
  BuildRagdoll();
  Loosen(false);
  RunFor(0.1f);
  engine::Transform& pelvis = bones[0].object->transform();
  engine::Transform& spine = bones[1].object->transform();
  const float turnPerStep = 0.05f;
  std::vector<glm::vec3> before(bones.size());
  for (int frame = 0; frame < 10; ++frame) {
    if (frame == 9)
      for (std::size_t i = 0; i < bones.size(); ++i)
        before[i] = bones[i].object->transform().position();
    pelvis.SetPosition(pelvis.position() + glm::vec3(3.0f / 60, 0, 0));
    spine.SetLocalRotation(spine.localRotation() * glm::angleAxis(turnPerStep, glm::vec3(0, 1, 0)));
    driver.RunFrames(1);
  }
  for (std::size_t i = 0; i < bones.size(); ++i) {
    SCOPED_TRACE(bones[i].object->name);
    const glm::vec3 moved = (bones[i].object->transform().position() - before[i]) * 60.0f;
    EXPECT_LT(glm::distance(bones[i].object->GetComponent<engine::Rigidbody>()->velocity(), moved),
              1e-3f);
  }
  EXPECT_LT(glm::distance(bones[1].object->GetComponent<engine::Rigidbody>()->angularVelocity(),
                          glm::vec3(0, turnPerStep * 60, 0)),
            1e-2f);
}

TEST_F(PhysicsRagdoll, JointWithoutItsOwnBodyIsReported) {
  engine::GameObject* loose = Object("Loose", {0, 1, 0});
  loose->AddComponent<engine::HingeJoint>();
  std::vector<std::string> errors;
  // The sink is global and this one writes to a local list, so the old one has to be put back
  // before the test ends. That happens ahead of the assertion, which would return early on
  // failure.
  const auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });
  RunFor(0.5f);
  engine::Log::SetSink(previous);
  // Several frames have run, so a count of one also shows that the error is not repeated each
  // frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'Loose'"), std::string::npos);
}

}  // namespace
