/*
 * Ties each UI component class to the name it is registered under. The names are plain strings
 * that the compiler does not compare with the classes, so a misspelt one still builds.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiTypes() {
  RegisterComponent<RectTransform>("RectTransform");
  RegisterComponent<HorizontalLayout>("HorizontalLayout");
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<Image>("Image");
  RegisterComponent<Text>("Text");
  RegisterComponent<Button>("Button");
  RegisterComponent<Slider>("Slider");
}

}  // namespace engine
