#pragma once

#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "engine/render/ParticlePool.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Game.h"
#include "game/core/VantorBehaviour.h"

namespace game {

class Opponent;

// The ball's blast sensor: the opponents around the ball, knocked down together when a
// bonus ball strikes.
class ExplosionDetector : public VantorBehaviour {
  ENGINE_COMPONENT(ExplosionDetector, VantorBehaviour);

 public:
  std::vector<engine::Ref<Opponent>> opponentsInRange;
  static constexpr std::size_t kOpponentsInRangeReserved = 16;
  // This and the two effects below are templates: a blast shows a copy and leaves the original in
  // place.
  engine::Ref<engine::ParticleSystem> electricExplosion;
  engine::Ref<engine::ParticleSystem> fireExplosion;
  engine::Ref<engine::ParticleSystem> iceExplosion;

  static void Reflect(engine::TypeBuilder<ExplosionDetector>& t);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void ExplosionElectric();
  void ExplosionFire();
  void ExplosionIce();
  // Makes a copy of each blast ahead, under `level`, where the blasts then show.
  void PrepareBlasts(engine::GameObject& level);

 private:
  void Explode(const char* sound, const engine::Ref<engine::ParticleSystem>& effect,
               engine::ParticlePool& copies);

  engine::Event<Game::States>::Token _stateListener = 0;
  engine::ParticlePool _electricCopies;
  engine::ParticlePool _fireCopies;
  engine::ParticlePool _iceCopies;
};

}  // namespace game
