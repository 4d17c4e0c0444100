#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera/CameraPose.h"
#include "engine/camera/NoiseChannel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraSystem;
template <class T>
class TypeBuilder;

// A view the camera brain can go live with: it follows and looks at targets, and can shake
// like a handheld camera. While it is enabled it competes for the brain by priority.
class VirtualCamera final : public Component {
  ENGINE_COMPONENT(VirtualCamera, Component);

 public:
  int priority = 10;
  // Position = follow target's position + followOffset (world space); without a target the
  // camera's own position.
  Ref<GameObject> follow;
  glm::vec3 followOffset{0, 0, 0};
  // The offset turns with the follow target: "behind" stays behind it whichever way it faces.
  bool followInTargetSpace = false;
  // Looks at the target's position + lookAtOffset; without a target, keeps its own rotation.
  Ref<GameObject> lookAt;
  glm::vec3 lookAtOffset{0, 0, 0};
  float fieldOfView = 60;
  // The brain cuts to this view and away from it instead of blending: for a view that a
  // blend would reach through a wall.
  bool cutIn = false;
  // 0 keeps the camera calm; 1 shakes by the channels as written.
  float noiseAmplitudeGain = 0;
  float noiseFrequencyGain = 1;
  // Metres along the camera's own right, up and forward.
  std::vector<NoiseChannel> noisePosition = HandheldPosition();
  // Degrees of pitch, yaw and roll about the camera's own axes.
  std::vector<NoiseChannel> noiseRotation = HandheldRotation();

  static void Reflect(TypeBuilder<VirtualCamera>& t);

  void OnEnable() override;
  void OnDisable() override;

  // The pose for this frame with its noise; the noise clock moves on by `delta` x the
  // frequency gain once per frame, however many brains ask.
  const CameraPose& UpdateState(float delta);
  // The pose from the last UpdateState.
  const CameraPose& state() const { return state_; }
  float noiseTime() const { return noiseTime_; }

 private:
  static std::vector<NoiseChannel> HandheldPosition();
  static std::vector<NoiseChannel> HandheldRotation();
  CameraSystem& System() const;
  // Follow and look-at applied, without noise. The driven parts go to the camera's own
  // transform, so a camera whose target is gone stays where it last was.
  CameraPose CalmPose();
  void ApplyNoise(CameraPose& pose) const;

  CameraPose state_;
  float noiseTime_ = 0;
  std::int64_t updatedFrame_ = -1;
};

}  // namespace engine
