#pragma once

#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X, Y, Z };

// A capsule around the centre along `direction`; `height` is the whole length, caps
// included (a height below twice the radius gives a ball).
class CapsuleCollider final : public Collider {
  ENGINE_COMPONENT(CapsuleCollider, Collider);

 public:
  float radius = 0.5f;
  float height = 2;
  CapsuleDirection direction = CapsuleDirection::Y;

  static void Reflect(TypeBuilder<CapsuleCollider>& t);
  ColliderGeometry Geometry(const glm::vec3& worldScale) const override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CapsuleDirection, "X", "Y", "Z");
