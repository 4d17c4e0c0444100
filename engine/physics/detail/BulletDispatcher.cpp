#include "engine/physics/detail/BulletDispatcher.h"

#include <algorithm>

#include "engine/physics/detail/BulletBody.h"

namespace engine {

namespace {
// More pairs than the figures of one level are told to pass through, so a tackle grows
// no list in play.
constexpr std::size_t kIgnoredReserved = 64;
}  // namespace

BulletDispatcher::BulletDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
  ignored_.reserve(kIgnoredReserved);
}

void BulletDispatcher::Ignore(const Collider& a, const Collider& b, bool ignore) {
  // Matches either order, so a pair is listed once and can be removed from either side.
  const auto same = [&](const auto& pair) {
    return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
  };
  const bool listed = std::any_of(ignored_.begin(), ignored_.end(), same);
  if (ignore && !listed) ignored_.emplace_back(&a, &b);
  if (!ignore) std::erase_if(ignored_, same);
}

void BulletDispatcher::Forget(const Collider& collider) {
  std::erase_if(ignored_, [&](const auto& pair) {
    return pair.first == &collider || pair.second == &collider;
  });
}

bool BulletDispatcher::Ignores(const BulletBody& x, const BulletBody& y) const {
  for (const auto& [a, b] : ignored_) {
    // Looked up on every call, so an ignored pair still holds after a collider moves to another
    // body. A collider without a body matches neither side.
    const BulletBody* bodyA = BulletBody::Of(*a);
    const BulletBody* bodyB = BulletBody::Of(*b);
    if ((bodyA == &x && bodyB == &y) || (bodyA == &y && bodyB == &x)) return true;
  }
  return false;
}

bool BulletDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  // Only a trigger can share a Rigidbody with the other side; spare the rest a look at
  // their bodies.
  const bool trigger =
      (a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (!trigger && ignored_.empty()) return true;
  const auto* x = static_cast<const BulletBody*>(a->getUserPointer());
  const auto* y = static_cast<const BulletBody*>(b->getUserPointer());
  if (!x || !y) return true;
  // The null test keeps two bodies without a Rigidbody from counting as sharing one.
  if (x->rigidbody() && x->rigidbody() == y->rigidbody()) return false;
  return ignored_.empty() || !Ignores(*x, *y);
}

}  // namespace engine
