#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around the centre.
class BoxCollider final : public Collider {
  ENGINE_COMPONENT(BoxCollider, Collider);

 public:
  glm::vec3 size{1, 1, 1};

  static void Reflect(TypeBuilder<BoxCollider>& t);
  ColliderGeometry Geometry(const glm::vec3& worldScale) const override;
};

}  // namespace engine
