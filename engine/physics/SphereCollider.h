#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the centre; a non-uniform scale takes its largest axis.
class SphereCollider final : public Collider {
  ENGINE_COMPONENT(SphereCollider, Collider);

 public:
  float radius = 0.5f;

  static void Reflect(TypeBuilder<SphereCollider>& t);
  ColliderGeometry Geometry(const glm::vec3& worldScale) const override;
};

}  // namespace engine
