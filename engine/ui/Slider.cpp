/*
 * Keeps a value within 0 to 1 and pushes it to the optional fill rectangle and fill image whenever
 * it is set or the slider is enabled.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::value() const {
  // Reflected data is written straight to value_ without SetValue, so reads clamp too.
  return std::clamp(value_, 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  ShowValue();
}

void Slider::ShowValue() {
  if (RectTransform* rect = fillRect.get()) {
    rect->SetAnchorMin({0.0f, rect->anchorMin().y});
    rect->SetAnchorMax({value(), rect->anchorMax().y});
  }
  if (Image* image = fillImage.get()) image->SetFillAmount(value());
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
  t.Field("value", &Slider::value_)
      .Field("fillRect", &Slider::fillRect)
      .Field("fillImage", &Slider::fillImage);
}

}  // namespace engine
