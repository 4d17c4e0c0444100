/*
 * Keeps two switches as integers in the engine's store; each setter writes the store and then
 * tells the audio service.
 */
#include "game/services/AudioPreferences.h"

#include <string>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/store/StoreService.h"

namespace Vantor::GameUtils {

namespace {
engine::KeyValueStore& Store() {
  return engine::StoreService::Of(engine::Engine::Current()).store();
}
engine::AudioService& Audio() {
  return engine::AudioService::Of(engine::Engine::Current());
}

bool Read(std::string_view key) {
  // A missing key reads as 1, so a switch that was never stored counts as on.
  return Store().GetInt(key, 1) != 0;
}
void Write(std::string_view key, bool on) {
  Store().SetInt(key, on ? 1 : 0);
}
}  // namespace

bool AudioPreferences::EffectsOn() {
  return Read(kEffectsKey);
}
bool AudioPreferences::MusicOn() {
  return Read(kMusicKey);
}

void AudioPreferences::SetEffectsOn(bool on) {
  Write(kEffectsKey, on);
  Audio().SetEffectsEnabled(on);
}

void AudioPreferences::SetMusicOn(bool on) {
  Write(kMusicKey, on);
  Audio().PauseMusic(!on);
}

void AudioPreferences::Apply() {
  Audio().SetEffectsEnabled(EffectsOn());
  // Music is started even when switched off and then paused, so SetMusicOn(true) later only has to
  // lift the pause.
  Audio().PlayMusic(std::string(kMusicName), kMusicVolume);
  Audio().PauseMusic(!MusicOn());
}

}  // namespace Vantor::GameUtils
