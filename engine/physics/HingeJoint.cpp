/*
 * Builds the Bullet hinge from the joint's fields, with frames whose z axis follows the joint's
 * axis.
 */
#include "engine/physics/HingeJoint.h"

#include <glm/trigonometric.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/detail/BulletJointFrames.h"

namespace engine {

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& t) {
  ReflectJoint(t);
  t.Field("useLimits", &HingeJoint::useLimits)
      .Field("minAngle", &HingeJoint::minAngle)
      .Field("maxAngle", &HingeJoint::maxAngle);
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& self,
                                                                btRigidBody* connected) const {
  // Bullet hinges about the frame's z axis.
  const auto frames = BulletJointFrames::Of(*this, self, connected, btVector3(0, 0, 1));
  auto hinge =
      std::make_unique<btHingeConstraint>(self, *frames.other, frames.inSelf, frames.inOther);
  // Without this call Bullet's hinge turns freely, so minAngle and maxAngle count only with
  // useLimits. The default -90 to 90 degrees becomes about -1.571 to 1.571 radians.
  if (useLimits) hinge->setLimit(glm::radians(minAngle), glm::radians(maxAngle));
  return hinge;
}

}  // namespace engine
