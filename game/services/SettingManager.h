#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantor::GameUtils {

// The settings panel and the sound and music switches it edits (kept in the store; the
// stored switches reach the audio in Awake).
class SettingManager : public engine::Behaviour {
  ENGINE_COMPONENT(SettingManager, engine::Behaviour);

 public:
  engine::Ref<engine::GameObject> panel;

  void Awake() override;

  void Show();
  void Hide();
  bool Shown() const;

  bool EffectsOn() const;
  void SetEffectsOn(bool on);
  bool MusicOn() const;
  void SetMusicOn(bool on);

  static void Reflect(engine::TypeBuilder<SettingManager>& t);

 private:
  void SetPanelActive(bool active);
};

}  // namespace Vantor::GameUtils
