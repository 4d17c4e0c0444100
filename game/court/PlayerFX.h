#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/render/ParticlePool.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The player's particle effects, switched by the flags and the moves.
class PlayerFX : public VantorBehaviour {
  ENGINE_COMPONENT(PlayerFX, VantorBehaviour);

 public:
  engine::Ref<engine::ParticleSystem> psGiant;
  // Never shown itself: its copies are shown at the points of impact.
  engine::Ref<engine::ParticleSystem> psHit;
  engine::Ref<engine::ParticleSystem> psDribbleWind;
  engine::Ref<engine::ParticleSystem> electricTrail;
  engine::Ref<engine::ParticleSystem> fireTrail;
  engine::Ref<engine::ParticleSystem> iceTrail;
  engine::Ref<engine::ParticleSystem> psSpeedWind;
  engine::Ref<engine::ParticleSystem> psNova;
  engine::Ref<engine::ParticleSystem> psTornado;
  engine::Ref<engine::ParticleSystem> psSparkle;

  static void Reflect(engine::TypeBuilder<PlayerFX>& t);

  // Readies every shown effect's storage now: most are first shown in play.
  void Awake() override;

  // Shows or hides the effect's object; nothing when the effect is not set.
  static void Show(const engine::Ref<engine::ParticleSystem>& effect, bool shown);
  static void Play(const engine::Ref<engine::ParticleSystem>& effect, bool playing);
  // A copy of psHit one unit above `point`, unrotated, under the current map.
  void SpawnHit(const glm::vec3& point);
  // Makes the level's copies of psHit ahead, under `level`: a hit then instantiates nothing.
  void PrepareHits(engine::GameObject& level);

 private:
  engine::ParticlePool _hitCopies;
};

}  // namespace game
