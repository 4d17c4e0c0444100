#pragma once

#include "engine/camera/CameraPose.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

enum class CameraEase { Cut, Linear, EaseInOut };

// The way from the previous live camera to the new one. The source keeps moving while it
// runs; once it is switched off or gone, its last pose stands in for it.
class CameraBlend {
 public:
  // Weight of the new camera after a fraction `t` of the blend.
  static float Ease(CameraEase ease, float t);

  // From a camera that may keep running (null: from `sourcePose` alone).
  void Begin(VirtualCamera* source, const CameraPose& sourcePose, float duration, CameraEase ease);
  void Stop() { active_ = false; }
  // Moves the blend on by `delta`; the pose between the source and `target`. The blend ends
  // when its time is up.
  CameraPose Advance(float delta, const CameraPose& target);

  bool active() const { return active_; }
  VirtualCamera* source() const;

 private:
  void RefreshSource(float delta);

  Ref<VirtualCamera> source_;
  CameraPose sourcePose_;
  float duration_ = 0;
  float elapsed_ = 0;
  CameraEase ease_ = CameraEase::EaseInOut;
  bool active_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CameraEase, "Cut", "Linear", "EaseInOut");
