#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/services/EffectThrottle.h"

namespace Vantor::GameUtils {

// Sound effects by name. The same song and key again within `delta` seconds of game time is
// dropped; nothing plays while effects are off.
class SoundManager : public engine::Behaviour {
 public:
  static constexpr float kDefaultDelta = 0.03f;

  void PlayEffect(const std::string& song, float volume = 1, const std::string& key = "",
                  float delta = kDefaultDelta);
  void PlayEffect(const std::string& song, float volume, float pitch, const std::string& key = "",
                  float delta = kDefaultDelta);

 private:
  EffectThrottle throttle_;
};

}  // namespace Vantor::GameUtils
