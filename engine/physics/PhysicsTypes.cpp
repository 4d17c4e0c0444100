/*
 * Registers the concrete physics components under their type names.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Collider and Joint have no line because they are abstract; their shared fields come in through
// each concrete type's Reflect. A new component type needs a line here.
void RegisterPhysicsTypes() {
  RegisterComponent<Rigidbody>("Rigidbody");
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<SphereCollider>("SphereCollider");
  RegisterComponent<CapsuleCollider>("CapsuleCollider");
  RegisterComponent<ConeTwistJoint>("ConeTwistJoint");
  RegisterComponent<HingeJoint>("HingeJoint");
}

}  // namespace engine
