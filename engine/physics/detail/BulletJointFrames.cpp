/*
 * Computes a joint's frame in its own body, then carries it through world space into the other
 * body, so both frames coincide at the current poses.
 */
#include "engine/physics/detail/BulletJointFrames.h"

#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Pose.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {

BulletJointFrames BulletJointFrames::Of(const Joint& joint, btRigidBody& self,
                                        btRigidBody* connected, const btVector3& primaryAxis) {
  BulletJointFrames frames;
  frames.other = connected ? connected : &btTypedConstraint::getFixedBody();
  // The body's frame is its object's pose without scale, so the anchor takes the scale.
  const glm::vec3 anchor = Pose::World(joint.transform()).scale * joint.anchor;
  // Normalizing a zero axis would give NaN, so x stands in.
  const glm::vec3 axis =
      glm::length(joint.axis) > 0 ? glm::normalize(joint.axis) : glm::vec3(1, 0, 0);
  frames.inSelf = btTransform(shortestArcQuat(primaryAxis, ToBullet(axis)), ToBullet(anchor));
  // Unrotated, with self at x = 5, other at 2 and the anchor at 1, this gives 4.
  frames.inOther =
      frames.other->getWorldTransform().inverse() * self.getWorldTransform() * frames.inSelf;
  return frames;
}

}  // namespace engine
