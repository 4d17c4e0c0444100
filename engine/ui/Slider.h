#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class Image;
class RectTransform;

// A bar showing a value from 0 to 1, left to right: the fill rectangle's right anchor
// follows the value, and so does the fill image's fill amount. Either may be left out.
class Slider final : public Component {
  ENGINE_COMPONENT(Slider, Component);

 public:
  Ref<RectTransform> fillRect;
  Ref<Image> fillImage;

  float value() const;
  void SetValue(float value);

  void OnEnable() override { ShowValue(); }

  static void Reflect(TypeBuilder<Slider>& t);

 private:
  void ShowValue();

  float value_ = 0.0f;
};

}  // namespace engine
