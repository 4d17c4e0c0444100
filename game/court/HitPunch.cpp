#include "game/court/HitPunch.h"

#include "engine/time/Time.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"

namespace game {

void HitPunch::Play(float shake, float shakeSeconds) {
  VantorBehaviour::With(VantorBehaviour::CAM, [=](Cam& rig) { rig.CamShake(shake, shakeSeconds); });
  if (engine::Time::timeScale() != 1) return;
  // The game object outlives every court object, so the release always comes.
  VantorBehaviour::With(VantorBehaviour::GAME, [](Game& flow) {
    flow.SlowMotion(kStopScale);
    flow.InvokeCallback(
        kStopSeconds,
        [] {
          if (engine::Time::timeScale() != kStopScale) return;
          VantorBehaviour::With(VantorBehaviour::GAME, [](Game& again) { again.SlowMotion(1); });
        },
        true);
  });
}

}  // namespace game
