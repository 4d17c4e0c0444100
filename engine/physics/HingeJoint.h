#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A hinge about `axis` for elbows and knees, optionally limited to [minAngle, maxAngle]
// (degrees, from the pose at the moment of linking).
class HingeJoint final : public Joint {
  ENGINE_COMPONENT(HingeJoint, Joint);

 public:
  bool useLimits = false;
  float minAngle = -90;
  float maxAngle = 90;

  static void Reflect(TypeBuilder<HingeJoint>& t);

 private:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& self,
                                                      btRigidBody* connected) const override;
};

}  // namespace engine
