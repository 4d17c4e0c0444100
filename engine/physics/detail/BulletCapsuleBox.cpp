#include "engine/physics/detail/BulletCapsuleBox.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {
// Closer than this the core touches the box, and the side to push it out on is the general
// test's to find.
constexpr btScalar kTouching = 1e-4f;

struct Nearest {
  btVector3 onSegment;
  btVector3 onBox;
  btScalar distance2;
};

btVector3 Clamped(const btVector3& point, const btVector3& half) {
  return {std::clamp(point.x(), -half.x(), half.x()), std::clamp(point.y(), -half.y(), half.y()),
          std::clamp(point.z(), -half.z(), half.z())};
}

Nearest At(const btVector3& from, const btVector3& along, btScalar t, const btVector3& half) {
  const btVector3 point = from + along * t;
  const btVector3 onBox = Clamped(point, half);
  return {point, onBox, (point - onBox).length2()};
}

// The squared distance from a point of the segment to the box [-half, half] is convex in the
// segment's parameter and quadratic between the parameters where the point crosses a face's
// plane: the least of each piece's own minimum is the nearest pair.
Nearest SegmentToBox(const btVector3& from, const btVector3& to, const btVector3& half) {
  const btVector3 along = to - from;
  btScalar cuts[8] = {0};  // in order, each inserted as it comes: six at most inside
  int count = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (along[axis] == 0) continue;
    for (const btScalar plane : {-half[axis], half[axis]}) {
      const btScalar t = (plane - from[axis]) / along[axis];
      if (t <= 0 || t >= 1) continue;
      int at = count++;
      for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  cuts[count++] = 1;
  Nearest best = At(from, along, 0, half);
  for (int piece = 0; piece + 1 < count; ++piece) {
    const btScalar start = cuts[piece];
    const btScalar end = cuts[piece + 1];
    const btVector3 middle = from + along * ((start + end) / 2);
    btScalar slope = 0;
    btScalar curve = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const btScalar face = middle[axis] > half[axis]    ? half[axis]
                            : middle[axis] < -half[axis] ? -half[axis]
                                                         : middle[axis];
      if (face == middle[axis]) continue;
      slope += (from[axis] - face) * along[axis];
      curve += along[axis] * along[axis];
    }
    const btScalar t = curve > 0 ? std::clamp(-slope / curve, start, end) : start;
    const Nearest here = At(from, along, t, half);
    if (here.distance2 < best.distance2) best = here;
  }
  return best;
}
}  // namespace

btCollisionAlgorithm* BulletCapsuleBox::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BulletCapsuleBox));
  return new (memory) BulletCapsuleBox(info, body0, body1, m_swapped, general);
}

BulletCapsuleBox::BulletCapsuleBox(btCollisionAlgorithmConstructionInfo& info,
                                   const btCollisionObjectWrapper* body0,
                                   const btCollisionObjectWrapper* body1, bool swapped,
                                   btCollisionAlgorithmCreateFunc& general)
    : btActivatingCollisionAlgorithm(info, body0, body1), swapped_(swapped) {
  const btCollisionObjectWrapper* capsule = swapped ? body1 : body0;
  const btCollisionObjectWrapper* box = swapped ? body0 : body1;
  if (!m_dispatcher->needsCollision(capsule->getCollisionObject(), box->getCollisionObject()))
    return;
  manifold_ =
      m_dispatcher->getNewManifold(capsule->getCollisionObject(), box->getCollisionObject());
  // The manifold's order, capsule first, is the one its points are given in.
  info.m_manifold = manifold_;
  general_ = general.CreateCollisionAlgorithm(info, capsule, box);
}

BulletCapsuleBox::~BulletCapsuleBox() {
  if (general_) {
    general_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(general_);
  }
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void BulletCapsuleBox::processCollision(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1,
                                        const btDispatcherInfo& info, btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* capsuleSide = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* boxSide = swapped_ ? body0 : body1;
  const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
  const auto& box = *static_cast<const btBoxShape*>(boxSide->getCollisionShape());
  const btTransform& boxPose = boxSide->getWorldTransform();
  const btTransform inBox = boxPose.inverseTimes(capsuleSide->getWorldTransform());
  btVector3 tip(0, 0, 0);
  tip[capsule.getUpAxis()] = capsule.getHalfHeight();
  const Nearest nearest = SegmentToBox(inBox(tip), inBox(-tip), box.getHalfExtentsWithMargin());
  result->setPersistentManifold(manifold_);
  if (nearest.distance2 > kTouching * kTouching) {
    const btScalar distance = btSqrt(nearest.distance2);
    const btScalar gap = distance - capsule.getRadius();
    // A point on the manifold's second body, the box, and its normal there.
    if (gap < manifold_->getContactBreakingThreshold()) {
      const btVector3 normal =
          boxPose.getBasis() * ((nearest.onSegment - nearest.onBox) / distance);
      result->addContactPoint(normal, boxPose(nearest.onBox), gap);
    }
  } else {
    general_->processCollision(capsuleSide, boxSide, info, result);
  }
  if (manifold_->getNumContacts()) result->refreshContactPoints();
}

}  // namespace engine
