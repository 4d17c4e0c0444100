#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class BulletBody;
class Collider;

// Bullet's dispatcher, also skipping pairs that must not touch: colliders of one Rigidbody,
// and pairs told to ignore each other. Read for every pair at every step, so a change holds
// at once once the pair's cached contacts are cleaned.
class BulletDispatcher final : public btCollisionDispatcher {
 public:
  explicit BulletDispatcher(btCollisionConfiguration* configuration);

  void Ignore(const Collider& a, const Collider& b, bool ignore);
  // Drops every ignored pair with `collider`.
  void Forget(const Collider& collider);

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  bool Ignores(const BulletBody& x, const BulletBody& y) const;

  std::vector<std::pair<const Collider*, const Collider*>> ignored_;
};

}  // namespace engine
