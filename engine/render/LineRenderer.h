#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// A ribbon through a list of points, in world space or in the object's space. Colour and
// width run from the first point to the last; widths are multiples of widthMultiplier.
class LineRenderer final : public RenderComponent<LineRenderer> {
  ENGINE_COMPONENT(LineRenderer, RenderComponent<LineRenderer>);

 public:
  std::vector<glm::vec3> positions;
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 endColor{1, 1, 1, 1};
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 0.1f;
  bool useWorldSpace = true;

  static void Reflect(TypeBuilder<LineRenderer>& t);

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count);
  // Out-of-range indices are ignored.
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 WorldPosition(int index) const;
};

}  // namespace engine
