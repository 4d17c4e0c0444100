#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <btBulletDynamicsCommon.h>

namespace engine {

class Joint;

// Where a joint sits in each of its two bodies, from their poses now. Without a connected
// body the other side is Bullet's fixed body, whose frame is the world's.
struct BulletJointFrames {
  btRigidBody* other = nullptr;
  btTransform inSelf;
  btTransform inOther;

  // Frames at the joint's anchor whose `primaryAxis` lies along the joint's axis.
  static BulletJointFrames Of(const Joint& joint, btRigidBody& self, btRigidBody* connected,
                              const btVector3& primaryAxis);
};

}  // namespace engine
