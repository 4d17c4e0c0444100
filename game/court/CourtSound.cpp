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

namespace {
std::string RoomForNames() {
  std::string room;
  room.reserve(64);
  return room;
}

// One buffer from call to call, made when the program starts rather than at the first
// footstep in play: a footstep every few frames allocates nothing.
std::string variantName = RoomForNames();
}  // namespace

void CourtSound::PlayVariant(std::string_view base, int count, float volume) {
  variantName.assign(base);
  variantName += std::to_string(engine::Random::Range(1, count + 1));
  Play(variantName, volume);
}

}  // namespace game
