#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/frame/Engine.h"

namespace engine {

class Camera;
class CameraBrain;
class ViewService;
class VirtualCamera;

// The enabled virtual cameras in the order they were switched on, and the brains that
// choose among them once game code has moved everything for the frame (after LateUpdate).
// The first brain's camera is the one that renders: its view volume goes to the ViewService.
class CameraSystem final : public EngineService {
 public:
  explicit CameraSystem(Engine& engine);
  static CameraSystem& Of(Engine& engine) { return engine.Service<CameraSystem>(); }

  void AddCamera(VirtualCamera& camera);
  void RemoveCamera(VirtualCamera& camera);
  void AddBrain(CameraBrain& brain);
  void RemoveBrain(CameraBrain& brain);

  // Highest priority wins, the most recently switched on among equals; null when none runs.
  VirtualCamera* LiveCamera() const;

 private:
  void UpdateBrains();
  void PublishView(const Camera* lens);

  Engine& engine_;
  ViewService& view_;
  std::vector<Ref<VirtualCamera>> cameras_;
  std::vector<Ref<CameraBrain>> brains_;
};

}  // namespace engine
