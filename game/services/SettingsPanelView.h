#pragma once

#include <string>
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor::GameUtils {

// The settings panel's buttons: sound and music switches kept by the setting manager, and a
// close button. A switch shows its state in its colour and icon as well as its word.
class SettingsPanelView : public engine::Behaviour {
  ENGINE_COMPONENT(SettingsPanelView, engine::Behaviour);

 public:
  engine::Ref<engine::Button> bSound;
  engine::Ref<engine::Button> bMusic;
  engine::Ref<engine::Button> bClose;
  engine::Ref<engine::Text> tSound;
  engine::Ref<engine::Text> tMusic;
  engine::Ref<engine::Image> iSound;
  engine::Ref<engine::Image> iMusic;
  std::string onButton = "ButtonGreen";
  std::string offButton = "ButtonGrey";
  std::string onIcon = "SwitchOn";
  std::string offIcon = "SwitchOff";

  static void Reflect(engine::TypeBuilder<SettingsPanelView>& t);

  void Start() override;
  void OnEnable() override { ShowSwitches(); }

 private:
  void ShowSwitches();
  void ShowSwitch(engine::Button* button, engine::Text* label, engine::Image* icon,
                  const std::string& name, bool on) const;
};

}  // namespace Vantor::GameUtils
