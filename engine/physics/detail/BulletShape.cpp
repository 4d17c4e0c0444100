#include "engine/physics/detail/BulletShape.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/physics/detail/BulletMath.h"

namespace engine {
namespace {
// Bullet divides by the previous scaling when rescaling, so no axis may reach zero.
constexpr btScalar kSmallest = 1e-4f;
// Bullet's usual margin, made thinner for thin boxes so that they keep their size.
constexpr btScalar kBoxMargin = 0.04f;

// A new Shape, in the memory of `old` (a Shape too) when there is one.
template <class Shape, class... Args>
btConvexInternalShape* Make(btConvexInternalShape* old, Args... args) {
  if (!old) return new Shape(args...);
  auto* same = static_cast<Shape*>(old);
  std::destroy_at(same);
  return ::new (static_cast<void*>(same)) Shape(args...);
}

btConvexInternalShape* MakeUnitShape(const ColliderGeometry& geometry, btConvexInternalShape* old) {
  switch (geometry.kind) {
    case ColliderGeometry::Kind::Box:
      return Make<btBoxShape>(old, btVector3(0.5f, 0.5f, 0.5f));
    case ColliderGeometry::Kind::Sphere:
      return Make<btSphereShape>(old, 1.0f);
    case ColliderGeometry::Kind::Capsule:
      if (geometry.axis == 0) return Make<btCapsuleShapeX>(old, 1.0f, 2.0f);
      if (geometry.axis == 2) return Make<btCapsuleShapeZ>(old, 1.0f, 2.0f);
      return Make<btCapsuleShape>(old, 1.0f, 2.0f);
  }
  return nullptr;
}

btVector3 Scaling(const ColliderGeometry& geometry) {
  switch (geometry.kind) {
    case ColliderGeometry::Kind::Box:
      return 2 * ToBullet(glm::max(geometry.halfExtents, glm::vec3(kSmallest)));
    case ColliderGeometry::Kind::Sphere: {
      const btScalar radius = std::max(geometry.radius, kSmallest);
      return {radius, radius, radius};
    }
    case ColliderGeometry::Kind::Capsule: {
      // The unit capsule has radius 1 and caps 1 from its middle.
      const btScalar radius = std::max(geometry.radius, kSmallest);
      btVector3 scaling(radius, radius, radius);
      scaling[geometry.axis] = std::max(geometry.halfHeight, kSmallest);
      return scaling;
    }
  }
  return {1, 1, 1};
}
}  // namespace

BulletShape::BulletShape(const ColliderGeometry& geometry) {
  MakeUnit(geometry);
}

bool BulletShape::Remake(const ColliderGeometry& geometry) {
  if (!Fits(geometry)) return false;
  MakeUnit(geometry);
  return true;
}

void BulletShape::MakeUnit(const ColliderGeometry& geometry) {
  shape_.reset(MakeUnitShape(geometry, shape_.release()));
  applied_ = ColliderGeometry();
  applied_.kind = geometry.kind;
  applied_.axis = geometry.axis;
  applied_.radius = -1;  // differs from any real size, so the first Apply resizes
  Apply(geometry);
}

BulletShape::~BulletShape() = default;

bool BulletShape::Fits(const ColliderGeometry& geometry) const {
  return geometry.kind == applied_.kind &&
         (geometry.kind != ColliderGeometry::Kind::Capsule || geometry.axis == applied_.axis);
}

bool BulletShape::Apply(const ColliderGeometry& geometry) {
  if (geometry == applied_) return false;
  applied_ = geometry;
  const btVector3 scaling = Scaling(geometry);
  shape_->setLocalScaling(scaling);
  if (geometry.kind == ColliderGeometry::Kind::Box) {
    const btScalar thinnest = std::min({scaling.x(), scaling.y(), scaling.z()}) / 2;
    shape_->setMargin(std::min(kBoxMargin, thinnest / 4));
  }
  return true;
}

}  // namespace engine
