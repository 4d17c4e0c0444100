/*
 * Turns clicks on the settings buttons into calls on the toolkit's setting manager and redraws
 * both switches from what that manager then reports. The view stores no switch state of its own.
 * Start wires the buttons, while the redraw runs on every enable and after each switch click.
 */
#include "game/services/SettingsPanelView.h"

#include "game/services/SettingManager.h"
#include "game/services/VantorManager.h"

namespace Vantor::GameUtils {
namespace {
SettingManager* Settings() {
  // Looked up at each use rather than kept. Null when no toolkit is set or it has no setting
  // manager, so callers must check.
  VantorManager* toolkit = VantorManager::instance.get();
  return toolkit ? toolkit->settingManager.get() : nullptr;
}
}  // namespace

void SettingsPanelView::Reflect(engine::TypeBuilder<SettingsPanelView>& t) {
  t.Field("bSound", &SettingsPanelView::bSound)
      .Field("bMusic", &SettingsPanelView::bMusic)
      .Field("bClose", &SettingsPanelView::bClose)
      .Field("tSound", &SettingsPanelView::tSound)
      .Field("tMusic", &SettingsPanelView::tMusic)
      .Field("iSound", &SettingsPanelView::iSound)
      .Field("iMusic", &SettingsPanelView::iMusic)
      .Field("onButton", &SettingsPanelView::onButton)
      .Field("offButton", &SettingsPanelView::offButton)
      .Field("onIcon", &SettingsPanelView::onIcon)
      .Field("offIcon", &SettingsPanelView::offIcon);
}

void SettingsPanelView::Start() {
  if (bSound)
    bSound->onClick.Add([this] {
      // The new value is the opposite of the one the manager holds now, not of what the label
      // says.
      if (SettingManager* settings = Settings()) settings->SetEffectsOn(!settings->EffectsOn());
      // Runs after the change, because it reads the state back from the manager.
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
  // Without a manager the labels and sprites stay as they were.
  if (!settings) return;
  ShowSwitch(bSound.get(), tSound.get(), iSound.get(), "SOUND", settings->EffectsOn());
  ShowSwitch(bMusic.get(), tMusic.get(), iMusic.get(), "MUSIC", settings->MusicOn());
}

// Each part is optional: a null label, icon or button is passed over and the others still change.
// For "MUSIC" and false, the label reads "MUSIC: OFF" and the sprites are offIcon and offButton.
void SettingsPanelView::ShowSwitch(engine::Button* button, engine::Text* label, engine::Image* icon,
                                   const std::string& name, bool on) const {
  if (label) label->SetText(name + (on ? ": ON" : ": OFF"));
  if (icon) icon->SetSprite(on ? onIcon : offIcon);
  if (engine::Image* face = button ? button->targetGraphic.get() : nullptr)
    face->SetSprite(on ? onButton : offButton);
}

}  // namespace Vantor::GameUtils
