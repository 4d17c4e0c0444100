/*
 * Finds the contact of a capsule and a box, a sphere and a capsule, or a sphere and a box from the
 * nearest points of their cores, adding at most one point per call. A create function fixes the
 * measure and the order; the constructor then gets a manifold and a general convex algorithm that
 * shares it. On each processCollision the measure runs first, and the general algorithm only takes
 * over when the measure returns false. The measures keep no state and give a point on the second
 * solid, so a swapped pair is turned back into the measure's order before it is used.
 */
#include "engine/physics/detail/BulletCoreContact.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {
// Closer than this the cores touch, and the side to push apart on is the general test's to
// find.
constexpr btScalar kTouching = 1e-4f;

struct Nearest {
  btVector3 onSegment;
  btVector3 onBox;
  btScalar distance2;
};

// A point inside the box comes back unchanged, so a zero distance to the result means inside or on
// the surface. With half (1, 1, 1), the point (3, 0.5, -2) becomes (1, 0.5, -1).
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
    // A segment that does not move along this axis never crosses its planes, and the division
    // below would be by zero.
    if (along[axis] == 0) continue;
    for (const btScalar plane : {-half[axis], half[axis]}) {
      const btScalar t = (plane - from[axis]) / along[axis];
      // A crossing at or beyond an end starts no new piece, as 0 and 1 are cuts already.
      if (t <= 0 || t >= 1) continue;
      int at = count++;
      // The zero in cuts[0] is below any t that gets here, so the shift stops before running off
      // the front.
      for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  cuts[count++] = 1;
  Nearest best = At(from, along, 0, half);
  for (int piece = 0; piece + 1 < count; ++piece) {
    const btScalar start = cuts[piece];
    const btScalar end = cuts[piece + 1];
    // No coordinate crosses a face plane within a piece, so its middle tells which faces count for
    // the whole of it.
    const btVector3 middle = from + along * ((start + end) / 2);
    btScalar slope = 0;
    btScalar curve = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const btScalar face = middle[axis] > half[axis]    ? half[axis]
                            : middle[axis] < -half[axis] ? -half[axis]
                                                         : middle[axis];
      // Between its two faces a coordinate adds nothing to the distance.
      if (face == middle[axis]) continue;
      slope += (from[axis] - face) * along[axis];
      curve += along[axis] * along[axis];
    }
    // Half the derivative of the squared distance is slope + curve * t, zero at -slope / curve.
    // With half (1, 1, 1) and a segment from (-3, 2, 0) to (3, 2, 0), the cuts are 0, 1/3, 2/3, 1;
    // the first piece has slope -12 and curve 36, so t = 1/3 and the squared distance is 1. The
    // middle piece has curve 0: the distance is constant there and its start will do.
    const btScalar t = curve > 0 ? std::clamp(-slope / curve, start, end) : start;
    const Nearest here = At(from, along, t, half);
    if (here.distance2 < best.distance2) best = here;
  }
  return best;
}

// The capsule's core, from one cap's centre to the other's, in `frame`.
void Core(const btCapsuleShape& capsule, const btTransform& frame, btVector3& from, btVector3& to) {
  btVector3 tip(0, 0, 0);
  // The half height reaches the cap's centre and leaves out the radius, which the measures
  // subtract afterwards.
  tip[capsule.getUpAxis()] = capsule.getHalfHeight();
  from = frame(tip);
  to = frame(-tip);
}
}  // namespace

// Works in the box's frame, where the box is aligned with the axes, and takes the results back to
// world space at the end.
bool BulletCoreContact::CapsuleToBox(const btCollisionObjectWrapper& capsuleSide,
                                     const btCollisionObjectWrapper& boxSide, Contact& contact) {
  const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleSide.getCollisionShape());
  const auto& box = *static_cast<const btBoxShape*>(boxSide.getCollisionShape());
  const btTransform& boxPose = boxSide.getWorldTransform();
  btVector3 from;
  btVector3 to;
  Core(capsule, boxPose.inverseTimes(capsuleSide.getWorldTransform()), from, to);
  const Nearest nearest = SegmentToBox(from, to, box.getHalfExtentsWithMargin());
  // A direction this short cannot be normalised reliably, so the caller is sent to the general
  // algorithm.
  if (nearest.distance2 <= kTouching * kTouching) return false;
  const btScalar distance = btSqrt(nearest.distance2);
  contact.point = boxPose(nearest.onBox);
  // A direction takes only the rotation; the pose's origin would shift it.
  contact.normal = boxPose.getBasis() * ((nearest.onSegment - nearest.onBox) / distance);
  contact.gap = distance - capsule.getRadius();
  return true;
}

// Works in world space. With a core from (0, 1, 0) to (0, -1, 0), a capsule radius of 0.5 and a
// sphere of radius 1 at (2, 0.5, 0), t is 0.25, the nearest core point (0, 0.5, 0), the contact
// point (0.5, 0.5, 0) and the gap 2 - 0.5 - 1 = 0.5.
bool BulletCoreContact::SphereToCapsule(const btCollisionObjectWrapper& sphereSide,
                                        const btCollisionObjectWrapper& capsuleSide,
                                        Contact& contact) {
  const auto& sphere = *static_cast<const btSphereShape*>(sphereSide.getCollisionShape());
  const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleSide.getCollisionShape());
  const btVector3& centre = sphereSide.getWorldTransform().getOrigin();
  btVector3 from;
  btVector3 to;
  Core(capsule, capsuleSide.getWorldTransform(), from, to);
  const btVector3 along = to - from;
  const btScalar length2 = along.length2();
  // A core of no length is a single point, so t stays 0 instead of dividing by zero.
  const btScalar t = length2 > 0 ? std::clamp((centre - from).dot(along) / length2, 0.0f, 1.0f) : 0;
  const btVector3 onCore = from + along * t;
  const btScalar distance = (centre - onCore).length();
  if (distance <= kTouching) return false;
  contact.normal = (centre - onCore) / distance;
  contact.point = onCore + contact.normal * capsule.getRadius();
  contact.gap = distance - capsule.getRadius() - sphere.getRadius();
  return true;
}

// Returns true in both branches, so a pair with this measure does not reach the general algorithm.
bool BulletCoreContact::SphereToBox(const btCollisionObjectWrapper& sphereSide,
                                    const btCollisionObjectWrapper& boxSide, Contact& contact) {
  const auto& sphere = *static_cast<const btSphereShape*>(sphereSide.getCollisionShape());
  const btVector3 half =
      static_cast<const btBoxShape*>(boxSide.getCollisionShape())->getHalfExtentsWithMargin();
  const btTransform& boxPose = boxSide.getWorldTransform();
  const btVector3 centre = boxPose.invXform(sphereSide.getWorldTransform().getOrigin());
  btVector3 onBox = Clamped(centre, half);
  btVector3 normal = centre - onBox;
  btScalar distance = normal.length();
  if (distance > kTouching) {
    normal /= distance;
  } else {
    // The centre is inside or almost on the surface, so the face with the least depth is the way
    // out. With half (1, 1, 1) and centre (0.2, -0.7, 0) the depths are 0.8, 0.3 and 1: the normal
    // is (0, -1, 0), the point (0.2, -1, 0) and the distance -0.3.
    const btVector3 depth = half - centre.absolute();
    const int axis = depth.minAxis();
    const btScalar side = centre[axis] < 0 ? -1 : 1;
    normal.setZero();
    normal[axis] = side;
    onBox = centre;
    onBox[axis] = side * half[axis];
    distance = -depth[axis];
  }
  contact.point = boxPose(onBox);
  contact.normal = boxPose.getBasis() * normal;
  contact.gap = distance - sphere.getRadius();
  return true;
}

btCollisionAlgorithm* BulletCoreContact::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  // The memory belongs to the dispatcher, so the object is built in place and must go back there,
  // not through delete.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BulletCoreContact));
  return new (memory) BulletCoreContact(info, body0, body1, *this);
}

// When the dispatcher refuses the pair, manifold_ and general_ both stay null and processCollision
// does nothing.
BulletCoreContact::BulletCoreContact(btCollisionAlgorithmConstructionInfo& info,
                                     const btCollisionObjectWrapper* body0,
                                     const btCollisionObjectWrapper* body1, CreateFunc& kind)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      measure_(kind.measure),
      swapped_(kind.m_swapped) {
  const btCollisionObjectWrapper* first = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* second = swapped_ ? body0 : body1;
  if (!m_dispatcher->needsCollision(first->getCollisionObject(), second->getCollisionObject()))
    return;
  manifold_ =
      m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
  // The manifold's order, the measure's, is the one its points are given in.
  info.m_manifold = manifold_;
  // Runs after the manifold is put in `info`, so that the general algorithm writes to that one and
  // does not get its own.
  general_ = kind.general.CreateCollisionAlgorithm(info, first, second);
}

BulletCoreContact::~BulletCoreContact() {
  // The general algorithm goes first, as it still refers to the shared manifold.
  if (general_) {
    general_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(general_);
  }
  if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void BulletCoreContact::processCollision(const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1,
                                         const btDispatcherInfo& info, btManifoldResult* result) {
  if (!manifold_) return;
  const btCollisionObjectWrapper* first = swapped_ ? body1 : body0;
  const btCollisionObjectWrapper* second = swapped_ ? body0 : body1;
  result->setPersistentManifold(manifold_);
  Contact contact;
  if (!measure_(*first, *second, contact)) {
    general_->processCollision(first, second, info, result);
  } else if (contact.gap < manifold_->getContactBreakingThreshold()) {
    // Points at or beyond the breaking threshold are not added, since the manifold would drop them
    // on its next refresh.
    result->addContactPoint(contact.normal, contact.point, contact.gap);
  }
  // Runs even when no point was added, so that old points whose bodies have moved apart are
  // dropped.
  if (manifold_->getNumContacts()) result->refreshContactPoints();
}

}  // namespace engine
