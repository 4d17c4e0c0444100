/*
 * Describes its box to the physics side as half extents.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/assets/TypeBuilder.h"

namespace engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  ReflectCollider(t);
  t.Field("size", &BoxCollider::size);
}

ColliderGeometry BoxCollider::Geometry(const glm::vec3& worldScale) const {
  ColliderGeometry geometry;
  geometry.kind = ColliderGeometry::Kind::Box;
  // A size of -2 at scale 3 gives a half extent of 3, as a negative size counts as positive.
  geometry.halfExtents = glm::abs(size) * worldScale * 0.5f;
  return geometry;
}

}  // namespace engine
