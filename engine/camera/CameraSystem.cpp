/*
 * Holds the virtual cameras and brains that are switched on, and drives the brains in the Cameras
 * phase. Each running brain writes its output first; only then is a lens turned into view planes
 * for the ViewService, so culling data matches the pose of this frame. Brains ask for the winner
 * through LiveCamera.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/frame/ViewService.h"

namespace engine {
namespace {
template <class T>
void Erase(std::vector<Ref<T>>& list, T& item) {
  const auto found = std::find(list.begin(), list.end(), &item);
  if (found != list.end()) list.erase(found);
}
}  // namespace

CameraSystem::CameraSystem(Engine& engine) : engine_(engine), view_(ViewService::Of(engine)) {
  engine.SetPhaseHandler(Phase::Cameras, [this] { UpdateBrains(); });
}

// Erasing first keeps one entry per camera and moves a re-added one to the end, where it wins
// ties.
void CameraSystem::AddCamera(VirtualCamera& camera) {
  Erase(cameras_, camera);
  cameras_.emplace_back(camera);
}

void CameraSystem::RemoveCamera(VirtualCamera& camera) {
  Erase(cameras_, camera);
}

void CameraSystem::AddBrain(CameraBrain& brain) {
  Erase(brains_, brain);
  brains_.emplace_back(brain);
}

void CameraSystem::RemoveBrain(CameraBrain& brain) {
  Erase(brains_, brain);
}

VirtualCamera* CameraSystem::LiveCamera() const {
  VirtualCamera* live = nullptr;
  for (const Ref<VirtualCamera>& entry : cameras_) {
    VirtualCamera* camera = entry.get();
    // With priorities 10, 20, 20 in list order, `>=` lets the third replace the second.
    if (camera && camera->isActiveAndEnabled() && (!live || camera->priority >= live->priority))
      live = camera;
  }
  return live;
}

void CameraSystem::UpdateBrains() {
  const Camera* lens = nullptr;
  for (std::size_t i = 0; i < brains_.size(); ++i) {
    CameraBrain* brain = brains_[i].get();
    if (!brain || !brain->isActiveAndEnabled()) continue;
    Guard::Run(brain, "CameraBrain", [&] { brain->UpdateOutput(engine_.clock()); });
    // A running brain without a Camera leaves this null, so the next one may supply the lens.
    if (!lens) lens = brain->GetComponent<Camera>();
  }
  PublishView(lens);
}

void CameraSystem::PublishView(const Camera* lens) {
  const int height = Screen::height();
  // A height of 0 would make the aspect ratio divide by zero.
  if (!lens || !lens->isActiveAndEnabled() || height <= 0) {
    view_.Forget();
    return;
  }
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(height);
  view_.Publish(ViewPlanes::Of(lens->ProjectionMatrix(aspect) * lens->ViewMatrix()));
}

}  // namespace engine
