#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A line (or lines) of text laid out in the object's rectangle. The font size is in reference
// pixels, so text scales with the canvas.
class Text final : public Graphic {
  ENGINE_COMPONENT(Text, Graphic);

 public:
  enum class HorizontalAlignment { Left, Center, Right };
  enum class VerticalAlignment { Top, Middle, Bottom };

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  HorizontalAlignment horizontalAlignment() const { return horizontalAlignment_; }
  void SetHorizontalAlignment(HorizontalAlignment alignment) { horizontalAlignment_ = alignment; }
  VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(VerticalAlignment alignment) { verticalAlignment_ = alignment; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

  static void Reflect(TypeBuilder<Text>& t);

 private:
  std::string text_;
  float fontSize_ = 48.0f;
  HorizontalAlignment horizontalAlignment_ = HorizontalAlignment::Center;
  VerticalAlignment verticalAlignment_ = VerticalAlignment::Middle;
  bool bold_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Text::HorizontalAlignment, "Left", "Center", "Right");
ENGINE_ENUM_NAMES(engine::Text::VerticalAlignment, "Top", "Middle", "Bottom");
