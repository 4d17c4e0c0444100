#include "engine/physics/detail/BulletJointFrames.h"

#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Pose.h"
#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {

BulletJointFrames BulletJointFrames::Of(const Joint& joint, btRigidBody& self,
                                        btRigidBody* connected, const btVector3& primaryAxis) {
  BulletJointFrames frames;
  frames.other = connected ? connected : &btTypedConstraint::getFixedBody();
  // The joint's object's pose without scale is its frame, so the anchor takes the scale;
  // Bullet's body may sit off that frame, on its collider.
  const glm::vec3 anchor = Pose::World(joint.transform()).scale * joint.anchor;
  const glm::vec3 axis =
      glm::length(joint.axis) > 0 ? glm::normalize(joint.axis) : glm::vec3(1, 0, 0);
  const btTransform inAnchor(shortestArcQuat(primaryAxis, ToBullet(axis)), ToBullet(anchor));
  frames.inSelf =
      static_cast<const BulletBody*>(self.getUserPointer())->frame().inverse() * inAnchor;
  frames.inOther =
      frames.other->getWorldTransform().inverse() * self.getWorldTransform() * frames.inSelf;
  return frames;
}

}  // namespace engine
