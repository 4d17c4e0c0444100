/*
 * Fades from an old camera pose to a new one over a set time. Begin records the source and resets
 * the clock; each Advance refreshes the source pose, adds the delta and mixes the two poses by the
 * eased share of time gone.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace engine {
namespace {
// Frame deltas summed in floats fall a hair short of the blend time; that hair is not a frame.
constexpr float kEndTolerance = 1e-4f;
}  // namespace

float CameraBlend::Ease(CameraEase ease, float t) {
  const float k = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case CameraEase::Cut:
      return 1;
    case CameraEase::Linear:
      return k;
    case CameraEase::EaseInOut:
      // Starts and ends with zero slope: a quarter of the way in, the weight is only 0.156.
      return k * k * (3 - 2 * k);
  }
  return 1;
}

void CameraBlend::Begin(VirtualCamera* source, const CameraPose& sourcePose, float duration,
                        CameraEase ease) {
  source_ = source;
  sourcePose_ = sourcePose;
  duration_ = duration;
  elapsed_ = 0;
  ease_ = ease;
  // A cut or a zero duration never becomes active, so Advance doesn't divide by zero.
  active_ = ease != CameraEase::Cut && duration > 0;
}

VirtualCamera* CameraBlend::source() const {
  return source_.get();
}

void CameraBlend::RefreshSource(float delta) {
  VirtualCamera* source = source_.get();
  // Otherwise the last stored pose stays in use.
  if (source && source->isActiveAndEnabled()) sourcePose_ = source->UpdateState(delta);
}

CameraPose CameraBlend::Advance(float delta, const CameraPose& target) {
  if (!active_) return target;
  RefreshSource(delta);
  elapsed_ += delta;
  if (elapsed_ >= duration_ - kEndTolerance) {
    active_ = false;
    source_.Reset();
    return target;
  }
  return CameraPose::Lerp(sourcePose_, target, Ease(ease_, elapsed_ / duration_));
}

}  // namespace engine
