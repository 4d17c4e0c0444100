/*
 * Switches the player's particle effects and shows bursts at points of impact. Most effects are
 * toggled in place through Show and Play, while psHit is only a template whose copies come from
 * the _hitCopies pool. Awake readies the effects shown in place. PrepareHits fills the pool for a
 * given level, so it has to run before that level's first hit to spare the hit an instantiation.
 */
#include "game/court/PlayerFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/core/Map.h"

namespace game {

namespace {
// A hit's burst is over in half a second; a tackle or a blast strikes a few at once.
constexpr std::size_t kHitCopies = 4;
}  // namespace

void PlayerFX::Reflect(engine::TypeBuilder<PlayerFX>& t) {
  t.Field("psGiant", &PlayerFX::psGiant)
      .Field("psHit", &PlayerFX::psHit)
      .Field("psDribbleWind", &PlayerFX::psDribbleWind)
      .Field("electricTrail", &PlayerFX::electricTrail)
      .Field("fireTrail", &PlayerFX::fireTrail)
      .Field("iceTrail", &PlayerFX::iceTrail)
      .Field("psSpeedWind", &PlayerFX::psSpeedWind)
      .Field("psNova", &PlayerFX::psNova)
      .Field("psTornado", &PlayerFX::psTornado)
      .Field("psSparkle", &PlayerFX::psSparkle);
}

void PlayerFX::Awake() {
  VantorBehaviour::Awake();
  // psHit is left out: only its copies are shown, and PrepareHits readies those.
  const engine::Ref<engine::ParticleSystem>* shown[] = {&psGiant,   &psDribbleWind, &electricTrail,
                                                        &fireTrail, &iceTrail,      &psSpeedWind,
                                                        &psNova,    &psTornado,     &psSparkle};
  for (const auto* effect : shown) With(*effect, [](engine::ParticleSystem& ps) { ps.Prepare(); });
}

void PlayerFX::Show(const engine::Ref<engine::ParticleSystem>& effect, bool shown) {
  With(effect, [shown](engine::ParticleSystem& ps) { ps.gameObject().SetActive(shown); });
}

// Starts or stops the system itself and, unlike Show, leaves its object's active state alone.
void PlayerFX::Play(const engine::Ref<engine::ParticleSystem>& effect, bool playing) {
  With(effect, [playing](engine::ParticleSystem& ps) {
    if (playing)
      ps.Play();
    else
      ps.Stop();
  });
}

void PlayerFX::SpawnHit(const glm::vec3& point) {
  // With no psHit set there is nothing to copy, so a hit shows no burst.
  if (const engine::ParticleSystem* hit = psHit.get())
    _hitCopies.Show(*hit, level(), point + glm::vec3(0, 1, 0));
}

void PlayerFX::PrepareHits(engine::GameObject& level) {
  if (const engine::ParticleSystem* hit = psHit.get()) _hitCopies.Fill(*hit, &level, kHitCopies);
}

}  // namespace game
