/*
 * Produces the pose a virtual camera offers to a brain. Enabling and disabling enter it in the
 * CameraSystem and take it out. UpdateState advances the noise clock, lets CalmPose move the
 * transform to its targets, then shakes a copy of that pose. The shake never reaches the
 * transform, so it cannot build up from frame to frame.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"

namespace engine {
namespace {
// Sum gives each stream 16 channel slots of three axes: position waves use lanes 0 to 47, rotation
// waves start at 48.
constexpr int kPositionStream = 0;
constexpr int kRotationStream = 1;

// One table serves every camera, so equal channels at equal noise time give the same shake.
const PerlinNoise& SharedNoise() {
  static const PerlinNoise noise(0x48616e64);
  return noise;
}
}  // namespace

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
  t.Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("followInTargetSpace", &VirtualCamera::followInTargetSpace)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Field("cutIn", &VirtualCamera::cutIn)
      .Field("noiseAmplitudeGain", &VirtualCamera::noiseAmplitudeGain)
      .Field("noiseFrequencyGain", &VirtualCamera::noiseFrequencyGain)
      .Field("noisePosition", &VirtualCamera::noisePosition)
      .Field("noiseRotation", &VirtualCamera::noiseRotation);
}

// A slow sway with a faint tremor on top, as a camera held in two hands.
std::vector<NoiseChannel> VirtualCamera::HandheldPosition() {
  return {{{0.03f, 0.03f, 0.02f}, {0.35f, 0.45f, 0.3f}},
          {{0.01f, 0.01f, 0.005f}, {1.4f, 1.7f, 1.2f}}};
}

// At gain 1 pitch strays at most 1 degree: 0.8 from the slow wave plus 0.2 from the fast one.
std::vector<NoiseChannel> VirtualCamera::HandheldRotation() {
  return {{{0.8f, 0.6f, 0.25f}, {0.3f, 0.25f, 0.35f}}, {{0.2f, 0.2f, 0.1f}, {1.3f, 1.5f, 1.9f}}};
}

CameraSystem& VirtualCamera::System() const {
  return CameraSystem::Of(gameObject().scene()->engine());
}

void VirtualCamera::OnEnable() {
  System().AddCamera(*this);
}

void VirtualCamera::OnDisable() {
  System().RemoveCamera(*this);
}

CameraPose VirtualCamera::CalmPose() {
  Transform& own = transform();
  if (GameObject* target = follow.get()) {
    const Transform& followed = target->transform();
    own.SetPosition(followed.position() +
                    (followInTargetSpace ? followed.rotation() * followOffset : followOffset));
  }
  // Aiming comes after following, because the direction is measured from the position just set.
  if (GameObject* target = lookAt.get()) {
    const glm::vec3 aim = target->transform().position() + lookAtOffset;
    own.SetRotation(Rotation::Look(aim - own.position()));
  }
  return {own.position(), own.rotation(), fieldOfView};
}

void VirtualCamera::ApplyNoise(CameraPose& pose) const {
  if (noiseAmplitudeGain == 0) return;
  const glm::vec3 shift =
      NoiseChannel::Sum(noisePosition, SharedNoise(), noiseTime_, kPositionStream) *
      noiseAmplitudeGain;
  const glm::vec3 turn =
      NoiseChannel::Sum(noiseRotation, SharedNoise(), noiseTime_, kRotationStream) *
      noiseAmplitudeGain;
  // The shift uses the calm rotation, so it must precede the turn; multiplying the turn on the
  // right applies it about the camera's own axes.
  pose.position += pose.rotation * shift;
  pose.rotation = glm::normalize(pose.rotation * Rotation::FromEuler(turn));
}

const CameraPose& VirtualCamera::UpdateState(float delta) {
  const std::int64_t frame = gameObject().scene()->engine().clock().frameCount();
  // A second caller in the same frame gets the stored pose, and its `delta` is ignored.
  if (frame == updatedFrame_) return state_;
  updatedFrame_ = frame;
  // Adding up scaled steps lets the gain change without a jump: going from 1 to 2 makes a 0.02 s
  // step count as 0.04 and leaves earlier time alone.
  noiseTime_ += delta * noiseFrequencyGain;
  state_ = CalmPose();
  ApplyNoise(state_);
  return state_;
}

}  // namespace engine
