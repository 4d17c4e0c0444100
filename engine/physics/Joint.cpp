/*
 * Enters the joint in its engine's Bullet world when enabled and takes it out when disabled or
 * destroyed, provided world_ is set.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletWorld.h"

namespace engine {

Joint::~Joint() {
  if (world_) world_->RemoveJoint(*this);
}

void Joint::OnEnable() {
  PhysicsWorld::Of(gameObject().scene()->engine()).bullet().AddJoint(*this);
}

void Joint::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

}  // namespace engine
