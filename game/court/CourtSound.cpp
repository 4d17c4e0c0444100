/*
 * Passes sound requests to the toolkit with a chosen pitch, and drops them without error when no
 * toolkit is present.
 */
#include "game/court/CourtSound.h"

#include "engine/core/Random.h"
#include "game/core/VantorBehaviour.h"
#include "game/services/VantorManager.h"

namespace game {

void CourtSound::Play(const std::string& song, float volume, bool varyPitch) {
  Vantor::GameUtils::VantorManager* toolkit = VantorBehaviour::VANTORMANAGER.get();
  if (!toolkit) return;
  const float pitch = varyPitch ? engine::Random::Range(0.8f, 1.2f) : 1.0f;
  toolkit->PlayEffect(song, volume, pitch);
}

void CourtSound::PlayVariant(std::string_view base, int count, float volume) {
  // One buffer from call to call: a footstep every few frames allocates nothing.
  static std::string name = [] {
    std::string room;
    room.reserve(64);
    return room;
  }();
  name.assign(base);
  // The integer range leaves out its upper bound, so a count of 4 calls Range(1, 5) and gives a
  // suffix from 1 to 4.
  name += std::to_string(engine::Random::Range(1, count + 1));
  Play(name, volume);
}

}  // namespace game
