#pragma once

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// Unit primitives centred on the object: Box 1 x 1 x 1; Sphere 1 across; Capsule and Cylinder
// 1 across and 2 high along y; Plane 10 x 10 in xz facing +y; Torus 1 across in xz with a tube
// 0.2 thick.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Torus };

// Draws one primitive mesh in its object's pose with its surface material.
class MeshRenderer final : public RenderComponent<MeshRenderer> {
  ENGINE_COMPONENT(MeshRenderer, RenderComponent<MeshRenderer>);

 public:
  PrimitiveType mesh = PrimitiveType::Box;
  std::vector<Material> materials{Material{}};
  bool visible = true;
  // A soft round shadow on the ground under the object, as characters have.
  bool castShadow = false;
  // Which material covers the primitive's surface (the painted floor of a court is its
  // second); the others wait to be swapped in.
  int surface = 0;

  static void Reflect(TypeBuilder<MeshRenderer>& t);

  // The first material, made when the list is empty.
  Material& material();
  const Material& material() const;
  // The material on the surface; the first when `surface` is out of range.
  const Material& surfaceMaterial() const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::PrimitiveType, "Box", "Sphere", "Capsule", "Cylinder", "Plane", "Torus");
