/*
 * Shows a view by activating its camera's object. The named switches all go through SwitchTo,
 * which turns the live view off, remembers the new one and turns it on. The runner and free throw
 * views have a giant variant chosen at the time of the call, so a player who changes size later
 * needs another call to get the matching view.
 */
#include "game/core/Cam.h"

#include "engine/core/GameObject.h"
#include "game/court/Player.h"

namespace game {

void Cam::Reflect(engine::TypeBuilder<Cam>& t) {
  t.Field("vantorCamera", &Cam::vantorCamera)
      .Field("_cameraBrain", &Cam::_cameraBrain)
      .Field("_camRunner", &Cam::_camRunner)
      .Field("_camBallPass", &Cam::_camBallPass)
      .Field("_camRunnerGiant", &Cam::_camRunnerGiant)
      .Field("_camRunnerGiantFreeThrow", &Cam::_camRunnerGiantFreeThrow)
      .Field("_camRunnerFreeThrow", &Cam::_camRunnerFreeThrow)
      .Field("_camBasketHoop", &Cam::_camBasketHoop)
      .Field("_camFollowBall", &Cam::_camFollowBall)
      .Field("_camShoot", &Cam::_camShoot)
      .Field("_camWin", &Cam::_camWin)
      .Field("_camSkin", &Cam::_camSkin);
}

engine::VirtualCamera* Cam::GetCurrentVirtualCamera() const {
  // The remembered view counts only while its object is active in the hierarchy; otherwise the
  // brain is asked.
  if (_switchedOn && _switchedOn->gameObject().activeInHierarchy()) return _switchedOn.get();
  return _cameraBrain ? _cameraBrain->ActiveVirtualCamera() : nullptr;
}

bool Cam::PlayerIsGiant() const {
  return player() && player()->IsGiant();
}

void Cam::CamInit() {
  if (engine::VirtualCamera* live = GetCurrentVirtualCamera()) live->gameObject().SetActive(false);
}

void Cam::SwitchTo(const engine::Ref<engine::VirtualCamera>& view) {
  // Off comes before on: when the requested view is already live, the reverse order would leave it
  // switched off.
  CamInit();
  _switchedOn = view;
  With(view, [](engine::VirtualCamera& camera) { camera.gameObject().SetActive(true); });
}

void Cam::CamRunner() {
  SwitchTo(PlayerIsGiant() ? _camRunnerGiant : _camRunner);
}
void Cam::CamFreeThrow() {
  SwitchTo(PlayerIsGiant() ? _camRunnerGiantFreeThrow : _camRunnerFreeThrow);
}
void Cam::CamFollowBall() {
  SwitchTo(_camFollowBall);
}
void Cam::CamShoot() {
  SwitchTo(_camShoot);
}
void Cam::CamBasketHoop() {
  SwitchTo(_camBasketHoop);
}
void Cam::CamBallPass() {
  SwitchTo(_camBallPass);
}
void Cam::CamWin() {
  SwitchTo(_camWin);
}
void Cam::CamSkin() {
  SwitchTo(_camSkin);
}

void Cam::CamShake(float amplitude, float duration) {
  engine::Ref<engine::VirtualCamera> shaken = GetCurrentVirtualCamera();
  if (!shaken) return;
  shaken->noiseAmplitudeGain = amplitude;
  // The callback holds the shaken view itself, so a switch in the meantime does not send the reset
  // to another camera. The inner test covers a view that is gone by then.
  InvokeCallback(duration, [shaken] {
    if (shaken) shaken->noiseAmplitudeGain = 0;
  });
}

}  // namespace game
