#pragma once

#include <string>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A line (or lines) of text laid out in the object's rectangle. The font size is in reference
// pixels, so text scales with the canvas. A shadow colour with some alpha draws the text once
// more beneath it, a little down and right, so that it reads over any background; it fades
// with the text.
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
  const glm::vec4& shadowColor() const { return shadowColor_; }
  void SetShadowColor(const glm::vec4& color) { shadowColor_ = color; }
  // The shadow's offset as a fraction of the font size.
  static constexpr float kShadowOffset = 0.06f;

  static void Reflect(TypeBuilder<Text>& t);

 private:
  std::string text_;
  float fontSize_ = 48.0f;
  HorizontalAlignment horizontalAlignment_ = HorizontalAlignment::Center;
  VerticalAlignment verticalAlignment_ = VerticalAlignment::Middle;
  bool bold_ = false;
  glm::vec4 shadowColor_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Text::HorizontalAlignment, "Left", "Center", "Right");
ENGINE_ENUM_NAMES(engine::Text::VerticalAlignment, "Top", "Middle", "Bottom");
