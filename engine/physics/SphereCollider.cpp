/*
 * Describes its ball to the physics side.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"

namespace engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  ReflectCollider(t);
  t.Field("radius", &SphereCollider::radius);
}

ColliderGeometry SphereCollider::Geometry(const glm::vec3& worldScale) const {
  ColliderGeometry geometry;
  geometry.kind = ColliderGeometry::Kind::Sphere;
  // Radius 0.5 at scale (1, 3, 2) gives 1.5; the ball stays round and covers the widest axis. A
  // negative radius counts as positive.
  geometry.radius = std::abs(radius) * std::max({worldScale.x, worldScale.y, worldScale.z});
  return geometry;
}

}  // namespace engine
