#pragma once

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Clock;
class VirtualCamera;
template <class T>
class TypeBuilder;

// Sits with the Camera that renders and puts it where the live virtual camera is, blending
// when the live camera changes. Its output goes to its own transform and to the Camera's field
// of view every frame after LateUpdate, with or without a window.
class CameraBrain final : public Component {
  ENGINE_COMPONENT(CameraBrain, Component);

 public:
  float defaultBlendTime = 2;
  CameraEase defaultBlendEase = CameraEase::EaseInOut;
  // Real time by default, so a switch during slow motion still moves at its own pace.
  bool useGameTime = false;

  static void Reflect(TypeBuilder<CameraBrain>& t);

  void OnEnable() override;
  void OnDisable() override;

  VirtualCamera* ActiveVirtualCamera() const;
  bool IsBlending() const { return blend_.active(); }
  const CameraPose& output() const { return output_; }

  // Picks the live camera and writes the pose of this frame; the camera system calls it.
  void UpdateOutput(const Clock& clock);

 private:
  void GoLive(VirtualCamera* camera);
  void WriteOutput();

  Ref<VirtualCamera> live_;
  CameraBlend blend_;
  CameraPose output_;
  bool hasOutput_ = false;
};

}  // namespace engine
