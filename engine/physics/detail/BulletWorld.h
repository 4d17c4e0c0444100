#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/BulletContacts.h"
#include "engine/physics/detail/BulletCoreContact.h"
#include "engine/physics/detail/BulletDispatcher.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;

// The Bullet world behind PhysicsWorld: which body carries each collider, the joints, the
// step and its callbacks, and the queries.
class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);
  void Step(float seconds);

  void AddRigidbody(Rigidbody& rigidbody);
  void RemoveRigidbody(Rigidbody& rigidbody);
  void AddCollider(Collider& collider);
  // Gives a collider out of the world the body and shape it would make on entering.
  void Prepare(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);

  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               RaycastHit& hit, bool hitTriggers) const;
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       bool hitTriggers) const;
  std::size_t simulatedBodyCount() const {
    return static_cast<std::size_t>(world_->getNumCollisionObjects());
  }
  std::size_t simulatedJointCount() const {
    return static_cast<std::size_t>(world_->getNumConstraints());
  }

 private:
  struct Link {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BulletBody* self = nullptr;
    BulletBody* connected = nullptr;
    bool broken = false;   // reported once; waits for the joint to be enabled again
    bool inWorld = false;  // while both its bodies are
  };

  // Puts a collider on the body it moves with, or on one of its own.
  void Home(Collider& collider);
  void Unhome(Collider& collider);
  Rigidbody* NearestRigidbody(const Collider& collider) const;
  // A new body, or `kept` made over, in the list by its depth.
  BulletBody& CreateBody(BulletBody::Mode mode, Transform& anchor, Rigidbody* rigidbody,
                         std::unique_ptr<BulletBody> kept);
  // Out of the world and the list, its joints undone.
  std::unique_ptr<BulletBody> TakeBody(BulletBody& body);
  void ConnectJoints();
  void SettleDormantBodies(float seconds);
  bool Wanted(const BulletBody* body) const;
  void Connect(Link& link);
  void Disconnect(Link& link);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  BulletCoreContact::CreateFunc capsuleBox_{&BulletCoreContact::CapsuleToBox, false};
  BulletCoreContact::CreateFunc boxCapsule_{&BulletCoreContact::CapsuleToBox, true};
  BulletCoreContact::CreateFunc sphereCapsule_{&BulletCoreContact::SphereToCapsule, false};
  BulletCoreContact::CreateFunc capsuleSphere_{&BulletCoreContact::SphereToCapsule, true};
  BulletCoreContact::CreateFunc sphereBox_{&BulletCoreContact::SphereToBox, false};
  BulletCoreContact::CreateFunc boxSphere_{&BulletCoreContact::SphereToBox, true};
  std::unique_ptr<BulletDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<BulletBody>> bodies_;  // parents before children
  std::vector<Link> links_;
  std::vector<Collider*> rehome_;        // colliders whose trigger flag changed
  std::vector<const BulletBody*> tied_;  // dormant bodies a joint ties to a dynamic one
  // Lists a collider or a body leaving or entering the world fills, kept so that it grows
  // none in play.
  std::vector<BulletBody*> riders_;
  std::vector<Collider*> released_;
  std::vector<Collider*> carried_;
  BulletContacts contacts_;
};

}  // namespace engine
