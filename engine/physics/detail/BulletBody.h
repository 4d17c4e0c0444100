#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletShape.h"

namespace engine {

class Transform;

// One Bullet rigid body and the colliders it carries: the body of a Rigidbody (its solid
// colliders), or a collider of its own (static colliders, and triggers, which never push).
// Its shape is the single collider's own shape, or a compound when there are several or the
// one sits off the body's origin and the body's centre of mass must stay there (a body that
// can turn). Otherwise Bullet's body sits on that collider, `frame()` away from the anchor:
// compounds cost Bullet far more to test than their one child.
class BulletBody {
 public:
  enum class Mode {
    Static,         // a solid collider without a Rigidbody
    StaticTrigger,  // a trigger without a Rigidbody
    BodyTrigger,    // a trigger riding along with its Rigidbody
    Kinematic,      // a kinematic Rigidbody
    Dynamic,        // a dynamic Rigidbody
  };

  BulletBody(btDiscreteDynamicsWorld& world, Mode mode, Transform& anchor, Rigidbody* rigidbody);
  ~BulletBody();
  BulletBody(const BulletBody&) = delete;
  BulletBody& operator=(const BulletBody&) = delete;

  static BulletBody* Of(const Collider& collider) { return collider.body_; }
  static BulletBody* Of(const Rigidbody& rigidbody) { return rigidbody.body_; }
  static void Bind(Collider& collider, BulletBody* body) { collider.body_ = body; }
  static void Bind(Rigidbody& rigidbody, BulletBody* body) { rigidbody.body_ = body; }
  // A body out of the world kept by its owner for the next time it enters, so that a
  // collider or a bone enabled in play makes no body.
  static void Keep(Collider& collider, std::unique_ptr<BulletBody> body) {
    collider.keptBody_ = std::move(body);
  }
  static void Keep(Rigidbody& rigidbody, std::unique_ptr<BulletBody> body) {
    rigidbody.keptBody_ = std::move(body);
  }
  static std::unique_ptr<BulletBody> TakeKept(Collider& collider) {
    return std::move(collider.keptBody_);
  }
  static std::unique_ptr<BulletBody> TakeKept(Rigidbody& rigidbody) {
    return std::move(rigidbody.keptBody_);
  }
  // Makes the kept shape of a collider out of the world, and the body of its own it will
  // have; the next Home takes them up.
  static void Prepare(btDiscreteDynamicsWorld& world, Collider& collider);
  // A kept body made over as a new one would be, in its own memory and Bullet's.
  static std::unique_ptr<BulletBody> Renew(std::unique_ptr<BulletBody> kept, Mode mode,
                                           Transform& anchor, Rigidbody* rigidbody);

  Mode mode() const { return mode_; }
  bool isTrigger() const { return mode_ == Mode::StaticTrigger || mode_ == Mode::BodyTrigger; }
  // The body of its Rigidbody, rather than a trigger riding along with it.
  bool carriesRigidbody() const { return mode_ == Mode::Kinematic || mode_ == Mode::Dynamic; }
  // The Rigidbody whose object also hears this body's contacts, if any.
  Rigidbody* rigidbody() const { return rigidbody_; }
  // Parents above the anchor: bodies write back parents first.
  int depth() const { return depth_; }
  btRigidBody& body() {
    SettleTransforms();
    return *body_;
  }

  // A kinematic body without colliders touches nothing, so it need not be in Bullet's world:
  // a dormant ragdoll's bones stay out until they fall loose.
  bool dormant() const { return mode_ == Mode::Kinematic && members_.empty(); }
  bool inWorld() const { return inWorld_; }
  // Into the world unless dormant.
  void Enter() { SetInWorld(!dormant()); }
  // The world must hold no constraint on a body that leaves it.
  void SetInWorld(bool in);
  // Outside the world, keeps what the velocity its moves imply needs (the last step's length;
  // Follow keeps the poses), as Bullet does for a kinematic body it steps, so that one turned
  // dynamic goes on with the motion it had.
  void TrackOutside(float seconds);
  // Works out that velocity once it is read or the body enters the world.
  void SettleVelocity();
  // Sets Bullet's pose and the one before from what a kinematic body outside the world
  // followed since they were last read.
  void SettleTransforms();
  // Where Bullet's body sits in the anchor's unscaled frame.
  const btTransform& frame() const { return frame_; }
  void AddMember(Collider& collider);
  void RemoveMember(Collider& collider);
  // Unbinds every member from a body about to go, each keeping its shape; adds them to
  // `released`.
  void ReleaseMembers(std::vector<Collider*>& released);
  // The collider behind a contact's shape index, read from the Bullet object itself when it
  // carries one collider (contacts are many; the body is one more cache line away).
  static HandleId MemberHandle(const btCollisionObject& object, int shapeIndex);
  // The collider behind a contact's shape index (a compound's child, or -1).
  Collider* MemberAt(int shapeIndex) const {
    if (!compound_) return members_.empty() ? nullptr : members_.front().collider;
    if (shapeIndex < 0 || shapeIndex >= static_cast<int>(members_.size())) return nullptr;
    return members_[static_cast<std::size_t>(shapeIndex)].collider;
  }

  // Before a step: Rigidbody settings, following the transform, collider sizes and offsets.
  // Members that became or stopped being triggers go to `rehome`: they need another body.
  void PrepareStep(std::vector<Collider*>& rehome);
  // Drops cached contacts and bounds after the shape or the filter changed.
  void Refresh();
  // After a step: a dynamic body writes its pose to its transform.
  void FinishStep();

 private:
  struct Member {
    Collider* collider = nullptr;
    std::unique_ptr<BulletShape> shape;
    glm::vec3 offset{0, 0, 0};  // in the body's frame
    glm::quat rotation{1, 0, 0, 0};
  };
  // What a body out of use hands on to the next one of its owner: Bullet's body and room.
  struct Storage {
    std::unique_ptr<btRigidBody> body;
    std::vector<Member> members;
    std::vector<Pose> chain;
    std::vector<Pose> chainBefore;
  };
  struct Settings {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    bool useGravity = true;
    bool isKinematic = false;
    bool freeze[3] = {false, false, false};
    static Settings Of(const Rigidbody& rigidbody);
    bool operator==(const Settings&) const = default;
  };

  BulletBody(btDiscreteDynamicsWorld& world, Mode mode, Transform& anchor, Rigidbody* rigidbody,
             Storage storage);
  // The shape the collider kept, made over for `geometry` when it fits, else a new one.
  static std::unique_ptr<BulletShape> ShapeFor(Collider& collider,
                                               const ColliderGeometry& geometry);
  void Configure();
  void ApplySettings();
  void ApplyPendingImpulses();
  void UpdateMass();
  void RebuildShape();
  // Bullet's pose for the anchor at `pose`.
  btTransform Framed(const Pose& pose) const;
  void Place(const Pose& pose);
  void Follow(const Pose& pose);
  // A dormant body outside the world: follows by recording its chain's local poses.
  void Track();
  void RecordChain(std::vector<Pose>& chain) const;
  // Builds the poses only recorded so far.
  void BuildChainedPoses();
  void SyncShapes(const Pose& pose, std::vector<Collider*>& rehome);
  // The collider's size at the body's scale; records a moved offset in `moved`.
  ColliderGeometry Measure(Member& member, const glm::vec3& anchorScale, bool& moved) const;
  bool WantsCompound() const;
  // Nothing depends on where its centre of mass is: it never turns under a push.
  bool MaySitOnMember() const;
  // Puts the frame on the sole member, or on the anchor.
  void UpdateFrame();
  btCollisionShape& root();
  void RememberLocalPose();
  void MarkSoleMember();

  btDiscreteDynamicsWorld& world_;
  Mode mode_;
  Transform* anchor_;
  Rigidbody* rigidbody_;
  int depth_ = 0;
  Settings applied_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  btTransform frame_ = btTransform::getIdentity();
  bool onMember_ = false;  // the frame is not the anchor's own
  std::vector<Member> members_;
  // Shapes replaced this step, kept until the contacts that used them are gone.
  std::vector<std::unique_ptr<BulletShape>> retired_;
  // Static: the world pose it was put at. Dynamic: the local pose it last wrote.
  glm::vec3 placedPosition_{0, 0, 0};
  glm::quat placedRotation_{1, 0, 0, 0};
  bool inWorld_ = false;
  bool fresh_ = true;  // kinematic: the next pose is a placement, not a move
  // Kinematic: the anchor's last two poses followed; outside the world, not yet in Bullet.
  Pose pose_;
  Pose poseBefore_;
  bool transformsOwed_ = false;
  // Dormant: the local poses from the anchor up to its scene root, recorded instead of the
  // world pose, whose read would leave the bones' caches to be marked stale again; a pose
  // recorded so is built only when needed.
  std::vector<Pose> chain_;
  std::vector<Pose> chainBefore_;
  bool poseChained_ = false;
  bool beforeChained_ = false;
  // Outside the world: the velocity of the last move is still to be worked out.
  bool velocityOwed_ = false;
  float outsideSeconds_ = 0;
};

}  // namespace engine
