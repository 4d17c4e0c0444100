#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

// Loaded data may hold any number; reads clamp as writes do.
float Image::fillAmount() const {
  return std::clamp(fillAmount_, 0.0f, 1.0f);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Reflect(TypeBuilder<Image>& t) {
  ReflectGraphic(t);
  t.Field("sprite", &Image::sprite_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillClockwise", &Image::fillClockwise_);
}

}  // namespace engine
