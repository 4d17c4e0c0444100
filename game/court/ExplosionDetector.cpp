/*
 * Keeps a list of the opponents inside a trigger volume and knocks them all down when one of three
 * blasts is called for. Trigger entries and exits maintain the list; enabling, disabling and each
 * change of game state empty it. The public blast methods differ only in sound, effect and pool,
 * and share Explode. PrepareBlasts belongs before the first blast, so that the copies exist by
 * then.
 */
#include "game/court/ExplosionDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/court/CourtSound.h"
#include "game/opponents/Opponent.h"

namespace game {

void ExplosionDetector::Reflect(engine::TypeBuilder<ExplosionDetector>& t) {
  t.Field("electricExplosion", &ExplosionDetector::electricExplosion)
      .Field("fireExplosion", &ExplosionDetector::fireExplosion)
      .Field("iceExplosion", &ExplosionDetector::iceExplosion);
}

void ExplosionDetector::Start() {
  // Room for a crowd in range, so that an opponent walking in allocates nothing in play.
  opponentsInRange.reserve(kOpponentsInRangeReserved);
  if (Game* flow = game())
    _stateListener = flow->onStateChange().Add([this](Game::States) { opponentsInRange.clear(); });
}

void ExplosionDetector::OnDestroy() {
  // A zero token means that Start found no game to listen to. The handler captures this object, so
  // it must be removed before the object goes.
  if (Game* flow = game(); flow && _stateListener) flow->onStateChange().Remove(_stateListener);
  VantorBehaviour::OnDestroy();
}

void ExplosionDetector::OnEnable() {
  opponentsInRange.clear();
}

void ExplosionDetector::OnDisable() {
  opponentsInRange.clear();
}

void ExplosionDetector::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Opponent")) return;
  // There is no check for duplicates: an opponent entering twice is listed twice.
  if (auto* opponent = other.GetComponent<Opponent>()) opponentsInRange.emplace_back(opponent);
}

void ExplosionDetector::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Opponent")) return;
  auto* opponent = other.GetComponent<Opponent>();
  const auto found = std::find(opponentsInRange.begin(), opponentsInRange.end(), opponent);
  // The list may have been emptied since the entry, and erasing the end iterator would be
  // undefined. One exit takes off one entry.
  if (found != opponentsInRange.end()) opponentsInRange.erase(found);
}

void ExplosionDetector::Explode(const char* sound,
                                const engine::Ref<engine::ParticleSystem>& effect,
                                engine::ParticlePool& copies) {
  // A knocked-down opponent may leave the sensor while it falls: walk a copy.
  const std::vector<engine::Ref<Opponent>> struck = opponentsInRange;
  for (const auto& opponent : struck)
    With(opponent, [this](Opponent& o) { o.DoRagdoll(true, {0, 0, 1}, transform()); });
  CourtSound::Play(sound);
  // Shown with the level, so that the copies go with it rather than pile up in the scene.
  With(effect, [&](const engine::ParticleSystem& blast) {
    copies.Show(blast, level(), transform().position());
  });
}

void ExplosionDetector::ExplosionElectric() {
  Explode("ExplosionLightning", electricExplosion, _electricCopies);
}
void ExplosionDetector::ExplosionFire() {
  Explode("FireExplosion", fireExplosion, _fireCopies);
}
void ExplosionDetector::ExplosionIce() {
  Explode("ShootIce", iceExplosion, _iceCopies);
}

void ExplosionDetector::PrepareBlasts(engine::GameObject& level) {
  const auto fill = [&level](const engine::Ref<engine::ParticleSystem>& effect,
                             engine::ParticlePool& copies) {
    // One copy of each effect, under the level given here; Explode shows them under level(), so
    // both should be the same object.
    With(effect, [&](const engine::ParticleSystem& blast) { copies.Fill(blast, &level, 1); });
  };
  fill(electricExplosion, _electricCopies);
  fill(fireExplosion, _fireCopies);
  fill(iceExplosion, _iceCopies);
}

}  // namespace game
