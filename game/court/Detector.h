#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The player's sensor: the allies and opponents inside it, and the scoring zone. Its entries
// and exits raise and lower CanPass, CanKill and CanScore.
class Detector : public VantorBehaviour {
  ENGINE_COMPONENT(Detector, VantorBehaviour);

 public:
  static constexpr float kShockRange = 15;
  // Room made up front so that entries during a run do not allocate.
  static constexpr std::size_t kTypicalCrowd = 16;

  std::vector<engine::Ref<engine::Transform>> PosAlly;
  std::vector<engine::Ref<engine::Transform>> PosOpponent;

  // The element nearest to the player (the first listed among equals), or null.
  engine::Transform* NearCharacter(const std::vector<engine::Ref<engine::Transform>>& pos) const;
  // Shocks the opponents of `pos` closer than kShockRange to the player.
  void NearCharacterShock(const std::vector<engine::Ref<engine::Transform>>& pos) const;
  void InitAllTransform();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
