#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "game/services/EffectThrottle.h"

namespace Vantor::GameUtils {

// Sound effects by name. The same song and key again within `delta` seconds of game time is
// dropped; nothing plays while effects are off. Every button a finger clicks says so.
class SoundManager : public engine::Behaviour {
  ENGINE_COMPONENT(SoundManager, engine::Behaviour);

 public:
  static constexpr float kDefaultDelta = 0.03f;
  static constexpr const char* kButtonSound = "Click";

  void OnEnable() override;
  void OnDisable() override;

  void PlayEffect(const std::string& song, float volume = 1, const std::string& key = "",
                  float delta = kDefaultDelta);
  void PlayEffect(const std::string& song, float volume, float pitch, const std::string& key = "",
                  float delta = kDefaultDelta);

 private:
  void ExpectEverySound();

  EffectThrottle throttle_;
  engine::Event<engine::Button&>::Token clickToken_ = 0;
};

}  // namespace Vantor::GameUtils
