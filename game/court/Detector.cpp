/*
 * Keeps two lists of transforms in step with trigger entries and exits. After each change the pass
 * or kill flag is set from whether the matching list is empty, while the score flag follows the
 * zone directly. The two search methods measure from the player and take the list as an argument,
 * so the caller picks whom to search. Without a player nothing is recorded or found.
 */
#include "game/court/Detector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/court/Player.h"
#include "game/opponents/Opponent.h"

namespace game {

namespace {
using Transforms = std::vector<engine::Ref<engine::Transform>>;

void RemoveFirst(Transforms& list, const engine::Transform& item) {
  // Removes one entry per call. A transform that entered twice is listed twice, so its first exit
  // leaves one entry and the flag stays raised.
  const auto found = std::find(list.begin(), list.end(), &item);
  if (found != list.end()) list.erase(found);
}
}  // namespace

engine::Transform* Detector::NearCharacter(const Transforms& pos) const {
  const Player* runner = player();
  if (!runner) return nullptr;
  const glm::vec3 from = runner->transform().position();
  engine::Transform* nearest = nullptr;
  float best = 0;
  // Strictly nearer only, so equal distances keep list order.
  for (const auto& item : pos) {
    engine::Transform* candidate = item.get();
    if (!candidate) continue;
    const glm::vec3 offset = candidate->position() - from;
    // Squared length orders the same as length and saves the root: an offset of (3, 0, 4) gives 25
    // rather than 5.
    const float distance = glm::dot(offset, offset);
    if (!nearest || distance < best) {
      nearest = candidate;
      best = distance;
    }
  }
  return nearest;
}

void Detector::NearCharacterShock(const Transforms& pos) const {
  const Player* runner = player();
  if (!runner) return;
  const glm::vec3 from = runner->transform().position();
  for (const auto& item : pos) {
    engine::Transform* target = item.get();
    // A target exactly kShockRange away is already out of reach.
    if (!target || glm::distance(target->position(), from) >= kShockRange) continue;
    if (auto* opponent = target->GetComponent<Opponent>()) opponent->Shock();
  }
}

void Detector::Awake() {
  VantorBehaviour::Awake();
  PosAlly.reserve(kTypicalCrowd);
  PosOpponent.reserve(kTypicalCrowd);
}

// Emptied in place: a sensor that comes and goes past allies keeps its room.
void Detector::InitAllTransform() {
  // Only the lists change here; the player's flags keep their values until they are set again.
  PosAlly.clear();
  PosOpponent.clear();
}

void Detector::OnTriggerEnter(engine::Collider& other) {
  Player* runner = player();
  if (!runner) return;
  if (other.CompareTag("Ally")) {
    PosAlly.emplace_back(other.transform());
    runner->SetCanPass(!PosAlly.empty());
  }
  if (other.CompareTag("Opponent")) {
    PosOpponent.emplace_back(other.transform());
    runner->SetCanKill(!PosOpponent.empty());
  }
  if (other.CompareTag("CanScore")) runner->SetCanScore(true);
}

void Detector::OnTriggerExit(engine::Collider& other) {
  Player* runner = player();
  if (!runner) return;
  if (other.CompareTag("Ally")) {
    RemoveFirst(PosAlly, other.transform());
    runner->SetCanPass(!PosAlly.empty());
  }
  if (other.CompareTag("Opponent")) {
    RemoveFirst(PosOpponent, other.transform());
    runner->SetCanKill(!PosOpponent.empty());
  }
  if (other.CompareTag("CanScore")) runner->SetCanScore(false);
}

}  // namespace game
