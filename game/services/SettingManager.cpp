/*
 * Shows and hides one panel object and passes the effects and music switches straight to
 * AudioPreferences. No copy of a switch is kept here, so each read gives what the preferences hold
 * at that moment.
 */
#include "game/services/SettingManager.h"

#include "game/services/AudioPreferences.h"

namespace Vantor::GameUtils {

void SettingManager::Reflect(engine::TypeBuilder<SettingManager>& t) {
  t.Field("panel", &SettingManager::panel);
}

void SettingManager::Awake() {
  AudioPreferences::Apply();
}

void SettingManager::Show() {
  SetPanelActive(true);
}
void SettingManager::Hide() {
  SetPanelActive(false);
}

bool SettingManager::Shown() const {
  // With no panel set this answers false.
  const engine::GameObject* target = panel.get();
  return target && target->activeInHierarchy();
}

void SettingManager::SetPanelActive(bool active) {
  // With no panel set, Show and Hide change nothing.
  if (auto* target = panel.get()) target->SetActive(active);
}

bool SettingManager::EffectsOn() const {
  return AudioPreferences::EffectsOn();
}
void SettingManager::SetEffectsOn(bool on) {
  AudioPreferences::SetEffectsOn(on);
}
bool SettingManager::MusicOn() const {
  return AudioPreferences::MusicOn();
}
void SettingManager::SetMusicOn(bool on) {
  AudioPreferences::SetMusicOn(on);
}

}  // namespace Vantor::GameUtils
