#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"

namespace engine {

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  ReflectCollider(t);
  t.Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

ColliderGeometry CapsuleCollider::Geometry(const glm::vec3& worldScale) const {
  const int axis = std::clamp(static_cast<int>(direction), 0, 2);
  // The length scales with the capsule's own axis, the radius with the wider of the others.
  const float across = std::max(worldScale[(axis + 1) % 3], worldScale[(axis + 2) % 3]);
  ColliderGeometry geometry;
  geometry.kind = ColliderGeometry::Kind::Capsule;
  geometry.axis = axis;
  geometry.radius = std::abs(radius) * across;
  geometry.halfHeight = std::max(0.0f, std::abs(height) * worldScale[axis] / 2 - geometry.radius);
  return geometry;
}

}  // namespace engine
