#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The camera rig: switches between the ten fixed views and shakes the live one.
class Cam : public VantorBehaviour {
  ENGINE_COMPONENT(Cam, VantorBehaviour);

 public:
  engine::Ref<engine::GameObject> vantorCamera;
  engine::Ref<engine::CameraBrain> _cameraBrain;
  engine::Ref<engine::VirtualCamera> _camRunner;
  engine::Ref<engine::VirtualCamera> _camBallPass;
  engine::Ref<engine::VirtualCamera> _camRunnerGiant;
  engine::Ref<engine::VirtualCamera> _camRunnerGiantFreeThrow;
  engine::Ref<engine::VirtualCamera> _camRunnerFreeThrow;
  engine::Ref<engine::VirtualCamera> _camBasketHoop;
  engine::Ref<engine::VirtualCamera> _camFollowBall;
  engine::Ref<engine::VirtualCamera> _camShoot;
  engine::Ref<engine::VirtualCamera> _camWin;
  engine::Ref<engine::VirtualCamera> _camSkin;

  static void Reflect(engine::TypeBuilder<Cam>& t);

  void CamRunner();
  void CamFreeThrow();
  void CamFollowBall();
  void CamShoot();
  void CamBasketHoop();
  void CamBallPass();
  void CamWin();
  void CamSkin();
  // Shakes the live view at `amplitude`; that same view calms down after `duration` seconds
  // of game time.
  void CamShake(float amplitude, float duration);

 private:
  void CamInit();
  void SwitchTo(const engine::Ref<engine::VirtualCamera>& view);
  engine::VirtualCamera* GetCurrentVirtualCamera() const;
  bool PlayerIsGiant() const;

  // The view this rig turned on last. The brain only learns of a switch on its own update,
  // after LateUpdate, so two switches in one frame must not ask it which view is live.
  engine::Ref<engine::VirtualCamera> _switchedOn;
};

}  // namespace game
