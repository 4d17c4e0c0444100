#include "game/services/SoundManager.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"
#include "game/services/AudioPreferences.h"

namespace Vantor::GameUtils {

void SoundManager::OnEnable() {
  clickToken_ =
      engine::UiSystem::Of(engine::Engine::Current()).onButtonClick.Add([this](engine::Button&) {
        PlayEffect(kButtonSound, 0.6f);
      });
  ExpectEverySound();
}

// Read up front, so that no effect's first play in a level allocates its throttle entry.
void SoundManager::ExpectEverySound() {
  engine::Engine& engine = engine::Engine::Current();
  engine::Guard::Run(this, "OnEnable", [&] {
    for (const std::string& name : engine::AudioService::Of(engine).bank().names())
      throttle_.Expect(name);
  });
}

void SoundManager::OnDisable() {
  // The token from OnEnable removes this object's handler, which holds a bare `this`.
  engine::UiSystem::Of(engine::Engine::Current()).onButtonClick.Remove(clickToken_);
}

void SoundManager::PlayEffect(const std::string& song, float volume, const std::string& key,
                              float delta) {
  // The third argument is a float, which selects the overload with a pitch rather than this one
  // again.
  PlayEffect(song, volume, 1.0f, key, delta);
}

// A sound that fails to load is logged here, so the game code that asked for it goes on.
void SoundManager::PlayEffect(const std::string& song, float volume, float pitch,
                              const std::string& key, float delta) {
  if (!AudioPreferences::EffectsOn()) return;
  engine::Engine& engine = engine::Engine::Current();
  const double now = engine.clock().frameTime();
  if (!throttle_.Allows(song, key, now, delta)) return;
  engine::Guard::Run(this, "PlayEffect", [&] {
    // Only a sound that did play is noted in the throttle, so a failed attempt doesn't hold back
    // the next one.
    if (engine::AudioService::Of(engine).Play(song, volume, pitch))
      throttle_.Played(song, key, now);
    else
      engine::Log::Debug("[SOUNDMANAGER] EFFECT NOT FOUND " + song);
  });
}

}  // namespace Vantor::GameUtils
