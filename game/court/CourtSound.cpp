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

void CourtSound::PlayVariant(const std::string& base, int count, float volume) {
  Play(base + std::to_string(engine::Random::Range(1, count + 1)), volume);
}

}  // namespace game
