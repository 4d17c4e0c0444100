#include "engine/camera/CameraBrain.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

namespace engine {

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
  t.Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
      .Field("defaultBlendEase", &CameraBrain::defaultBlendEase)
      .Field("useGameTime", &CameraBrain::useGameTime);
}

void CameraBrain::OnEnable() {
  CameraSystem::Of(gameObject().scene()->engine()).AddBrain(*this);
}

void CameraBrain::OnDisable() {
  CameraSystem::Of(gameObject().scene()->engine()).RemoveBrain(*this);
  // Switched back on, the brain cuts straight to whatever is live then.
  live_.Reset();
  blend_.Stop();
  hasOutput_ = false;
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
  return live_.get();
}

void CameraBrain::GoLive(VirtualCamera* camera) {
  if (!camera) {
    // Nothing to show: the view holds where it is and blends from there when a camera returns.
    blend_.Stop();
    live_.Reset();
    return;
  }
  if (camera->cutIn || (live_ && live_->cutIn)) blend_.Stop();
  // Mid-blend the view is somewhere between two cameras: the next blend starts from there.
  else if (blend_.active())
    blend_.Begin(nullptr, output_, defaultBlendTime, defaultBlendEase);
  else if (hasOutput_)
    blend_.Begin(live_.get(), output_, defaultBlendTime, defaultBlendEase);
  live_ = camera;
}

void CameraBrain::UpdateOutput(const Clock& clock) {
  VirtualCamera* live = CameraSystem::Of(gameObject().scene()->engine()).LiveCamera();
  if (live != live_.get()) GoLive(live);
  if (!live) return;
  const float delta = useGameTime ? clock.deltaTime() : clock.unscaledDeltaTime();
  output_ = blend_.Advance(delta, live->UpdateState(delta));
  hasOutput_ = true;
  WriteOutput();
}

void CameraBrain::WriteOutput() {
  transform().SetPosition(output_.position);
  transform().SetRotation(output_.rotation);
  if (Camera* lens = GetComponent<Camera>()) lens->fieldOfView = output_.fieldOfView;
}

}  // namespace engine
