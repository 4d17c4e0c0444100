#include "game/services/SettingsPanelView.h"

#include "game/services/SettingManager.h"
#include "game/services/VantorManager.h"

namespace Vantor::GameUtils {
namespace {
SettingManager* Settings() {
  VantorManager* toolkit = VantorManager::instance.get();
  return toolkit ? toolkit->settingManager.get() : nullptr;
}
}  // namespace

void SettingsPanelView::Reflect(engine::TypeBuilder<SettingsPanelView>& t) {
  t.Field("bSound", &SettingsPanelView::bSound)
      .Field("bMusic", &SettingsPanelView::bMusic)
      .Field("bClose", &SettingsPanelView::bClose)
      .Field("tSound", &SettingsPanelView::tSound)
      .Field("tMusic", &SettingsPanelView::tMusic);
}

void SettingsPanelView::Start() {
  if (bSound)
    bSound->onClick.Add([this] {
      if (SettingManager* settings = Settings()) settings->SetEffectsOn(!settings->EffectsOn());
      ShowSwitches();
    });
  if (bMusic)
    bMusic->onClick.Add([this] {
      if (SettingManager* settings = Settings()) settings->SetMusicOn(!settings->MusicOn());
      ShowSwitches();
    });
  if (bClose)
    bClose->onClick.Add([] {
      if (SettingManager* settings = Settings()) settings->Hide();
    });
}

void SettingsPanelView::ShowSwitches() {
  const SettingManager* settings = Settings();
  if (!settings) return;
  if (tSound) tSound->SetText(settings->EffectsOn() ? "SOUND: ON" : "SOUND: OFF");
  if (tMusic) tMusic->SetText(settings->MusicOn() ? "MUSIC: ON" : "MUSIC: OFF");
}

}  // namespace Vantor::GameUtils
