#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// Lays the active children with a RectTransform out in equal steps across this object's
// rectangle: child i is centred at (i + 0.5 + shift) steps; with `stretch` it spans its step.
class HorizontalLayout final : public Component {
  ENGINE_COMPONENT(HorizontalLayout, Component);

 public:
  float shift = 0;
  bool stretch = false;

  void LateUpdate() override;
  static void Reflect(TypeBuilder<HorizontalLayout>& t);
};

}  // namespace engine
