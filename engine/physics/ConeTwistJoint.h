#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball joint for ragdoll shoulders, hips and necks: the bone swings inside a cone around
// `axis` and twists about it within the spans (degrees).
class ConeTwistJoint final : public Joint {
  ENGINE_COMPONENT(ConeTwistJoint, Joint);

 public:
  float swingSpan1 = 45;
  float swingSpan2 = 45;
  float twistSpan = 30;

  static void Reflect(TypeBuilder<ConeTwistJoint>& t);

 private:
  std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& self,
                                                      btRigidBody* connected) const override;
};

}  // namespace engine
