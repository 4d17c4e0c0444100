#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite from the sprite library drawn over the object's rectangle in the sprite's colours
// times the display colour, optionally only in part: the fill amount (0..1) shows a share of
// it, growing from the fill origin.
//   Horizontal: origin 0 left, 1 right.   Vertical: origin 0 bottom, 1 top.
//   Radial360: origin 0 bottom, 1 right, 2 top, 3 left; clockwise or not.
class Image final : public Graphic {
  ENGINE_COMPONENT(Image, Graphic);

 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }

  float fillAmount() const;
  void SetFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  static void Reflect(TypeBuilder<Image>& t);

 private:
  std::string sprite_;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::None;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Image::FillMethod, "None", "Horizontal", "Vertical", "Radial360");
