/*
 * Checks that canvases, images, texts, buttons and sliders take their values from JSON, keep them
 * in range and pass them on to the graphics they drive. A slider writes to a fill rectangle and a
 * fill image, and a button writes a tint to its target graphic. The tint is kept apart from the
 * image's own colour, and the colour shown is the product of the two. Pointer events are only
 * queued when pushed, so a frame has to run before a button reacts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Kind = engine::PointerEvent::Kind;

TEST(UiWidget, LayoutLoadsFromDesignerData) {
  uitest::UiTestScene scene;
  // References between components are paths from the root, such as "Hud/Bar/Fill". The slider
  // names its fill before that child appears in the text, so references may point forward.
  const auto data = nlohmann::json::parse(R"({
    "name": "Hud",
    "components": [{"type": "Canvas", "sortingOrder": 3}],
    "children": [
      {"name": "Play", "scale": [0.5, 0.5, 1], "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
         "pivot": [0.5, 0], "anchoredPosition": [0, 200], "sizeDelta": [600, 180]},
        {"type": "Image", "sprite": "ButtonGreen", "color": "#FF000080", "fillAmount": 3,
         "fillMethod": "Radial360", "fillOrigin": 2, "fillClockwise": false,
         "raycastTarget": true},
        {"type": "Button", "interactable": false, "targetGraphic": "Hud/Play",
         "disabledColor": [0.5, 0.5, 0.5, 1]}],
       "children": [
        {"name": "Label", "components": [
          {"type": "RectTransform"},
          {"type": "Text", "text": "PLAY", "fontSize": 72, "alignment": "Left",
           "verticalAlignment": "Bottom", "bold": true, "color": "#FFFFFF",
           "raycastTarget": false}]}]},
      {"name": "Bar", "components": [
        {"type": "RectTransform"},
        {"type": "Slider", "value": 0.25, "fillRect": "Hud/Bar/Fill", "fillImage": "Hud/Bar/Fill"}],
       "children": [{"name": "Fill", "components": [
         {"type": "RectTransform", "anchorMax": [1, 1]},
         {"type": "Image", "sprite": "BarFill", "fillMethod": "Horizontal"}]}]}
    ]})");
  engine::LoadContext ctx("Hud.json", &engine::Assets::Of(scene.engine));
  // The loader returns the built roots, and they join the scene here; the search for "Hud" below
  // depends on it.
  scene.engine.scene().AddRoots(engine::SceneLoader::BuildFile(data, ctx));

  auto* hud = scene.engine.scene().Find("Hud");
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->GetComponent<engine::Canvas>()->sortingOrder(), 3);
  auto* play = hud->Find("Play");
  // The anchor is the bottom middle, 624, 0, and the offset lifts the pivot to 624, 200. Half
  // scale makes 600 x 180 into 300 x 90 about that pivot: 474 to 774 across and 200 to 290 up.
  EXPECT_EQ(play->GetComponent<engine::RectTransform>()->referenceRect(),
            (engine::Rect{{474, 200}, {774, 290}}));
  auto* image = play->GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite(), "ButtonGreen");
  // The data says 3; loading clamps it just as the setter does.
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(image->fillMethod(), engine::Image::FillMethod::Radial360);
  EXPECT_EQ(image->fillOrigin(), 2);
  EXPECT_FALSE(image->fillClockwise());
  // Not interactable: the target graphic shows the disabled tint over its own colour.
  EXPECT_EQ(image->displayColor(), glm::vec4(0.5f, 0, 0, 128 / 255.0f));
  auto* text = hud->Find("Play/Label")->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "PLAY");
  EXPECT_FLOAT_EQ(text->fontSize(), 72.0f);
  EXPECT_EQ(text->horizontalAlignment(), engine::Text::HorizontalAlignment::Left);
  EXPECT_EQ(text->verticalAlignment(), engine::Text::VerticalAlignment::Bottom);
  EXPECT_TRUE(text->bold());
  EXPECT_FALSE(text->raycastTarget());
  // The slider shows its loaded value as soon as it is enabled.
  auto* fill = hud->Find("Bar/Fill");
  // The data set this anchor to 1, so 0.25 can only have come from the slider. No frame has run
  // since loading.
  EXPECT_FLOAT_EQ(fill->GetComponent<engine::RectTransform>()->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(fill->GetComponent<engine::Image>()->fillAmount(), 0.25f);
}

TEST(UiWidget, FillAndSliderValuesStayWithinZeroToOne) {
  uitest::UiTestScene scene;
  auto* bar = scene.engine.scene().CreateObject("Bar", scene.canvas);
  bar->AddComponent<engine::RectTransform>();
  auto* fill = scene.engine.scene().CreateObject("Fill", bar);
  auto* fillRect = fill->AddComponent<engine::RectTransform>();
  auto* fillImage = fill->AddComponent<engine::Image>();
  auto* slider = bar->AddComponent<engine::Slider>();
  // The targets are joined after the slider was added, so it is SetValue below that first brings
  // them its value.
  slider->fillRect = fillRect;
  slider->fillImage = fillImage;
  // Value set and value expected: one below the range, one inside it and one above.
  const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {2.0f, 1.0f}};
  for (const auto& [set, shown] : cases) {
    SCOPED_TRACE(set);
    // The image's own clamp is checked first; the slider then writes the same amount through its
    // reference.
    fillImage->SetFillAmount(set);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), shown);
    slider->SetValue(set);
    EXPECT_FLOAT_EQ(slider->value(), shown);
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), shown);
    EXPECT_FLOAT_EQ(fillRect->anchorMin().x, 0.0f);
    // The fill grows from the left edge: the lower anchor stays at 0 while the upper one follows
    // the clamped value.
    EXPECT_FLOAT_EQ(fillRect->anchorMax().x, shown);
  }
}

TEST(UiWidget, ButtonTintsItsGraphicWhileHeldAndWhenDisabled) {
  uitest::UiTestScene scene;
  engine::Button* button = scene.AddButton("Button", {600, 1000}, {400, 200});
  engine::Image* image = button->targetGraphic.get();
  // A colour other than white, so that a tint replacing it instead of multiplying it would show.
  image->SetColor({1, 0.5f, 1, 1});
  scene.Push(Kind::Down, {600, 1000});
  scene.driver.RunFrames(1);
  EXPECT_EQ(image->tint(), button->pressedColor);
  EXPECT_EQ(image->displayColor(), glm::vec4(1, 0.5f, 1, 1) * button->pressedColor);
  // The button spans 900 to 1100 in height, so 1500 is well off it, while the finger stays down.
  scene.Push(Kind::Move, {600, 1500});  // slid off: no longer looks pressed
  scene.driver.RunFrames(1);
  EXPECT_EQ(image->tint(), button->normalColor);
  // Coming back without a new press looks pressed again, so the button still owns the finger that
  // slid off.
  scene.Push(Kind::Move, {600, 1000});
  scene.driver.RunFrames(1);
  EXPECT_EQ(image->tint(), button->pressedColor);
  scene.Push(Kind::Up, {600, 1000});
  scene.driver.RunFrames(1);
  EXPECT_EQ(image->tint(), button->normalColor);
  button->SetInteractable(false);
  // No frame runs in between: the change of state must tint at once.
  EXPECT_EQ(image->tint(), button->disabledColor);
  // After all these tints the image's own colour is still the one set at the start.
  EXPECT_EQ(image->color(), glm::vec4(1, 0.5f, 1, 1));
}

}  // namespace
