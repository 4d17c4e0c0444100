#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vantor::GameUtils {

// The settings panel's buttons: sound and music switches kept by the setting manager, and a
// close button.
class SettingsPanelView : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> bSound;
  engine::Ref<engine::Button> bMusic;
  engine::Ref<engine::Button> bClose;
  engine::Ref<engine::Text> tSound;
  engine::Ref<engine::Text> tMusic;

  static void Reflect(engine::TypeBuilder<SettingsPanelView>& t);

  void Start() override;
  void OnEnable() override { ShowSwitches(); }

 private:
  void ShowSwitches();
};

}  // namespace Vantor::GameUtils
