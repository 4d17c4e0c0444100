/*
 * Builds the Bullet cone-twist constraint from the joint's fields, with frames whose x axis
 * follows the joint's axis.
 */
#include "engine/physics/ConeTwistJoint.h"

#include <glm/trigonometric.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/detail/BulletJointFrames.h"

namespace engine {

void ConeTwistJoint::Reflect(TypeBuilder<ConeTwistJoint>& t) {
  ReflectJoint(t);
  t.Field("swingSpan1", &ConeTwistJoint::swingSpan1)
      .Field("swingSpan2", &ConeTwistJoint::swingSpan2)
      .Field("twistSpan", &ConeTwistJoint::twistSpan);
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::CreateConstraint(btRigidBody& self,
                                                                    btRigidBody* connected) const {
  // Bullet twists about the frame's x axis.
  const auto frames = BulletJointFrames::Of(*this, self, connected, btVector3(1, 0, 0));
  // The constraint needs two bodies, so frames.other is used even when `connected` is null.
  auto cone =
      std::make_unique<btConeTwistConstraint>(self, *frames.other, frames.inSelf, frames.inOther);
  // Bullet takes radians: the default spans of 45, 45 and 30 degrees become about 0.785, 0.785 and
  // 0.524.
  cone->setLimit(glm::radians(swingSpan1), glm::radians(swingSpan2), glm::radians(twistSpan));
  return cone;
}

}  // namespace engine
