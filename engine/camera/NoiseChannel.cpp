#include "engine/camera/NoiseChannel.h"

#include "engine/camera/PerlinNoise.h"

namespace engine {

glm::vec3 NoiseChannel::Sum(const std::vector<NoiseChannel>& channels, const PerlinNoise& noise,
                            float time, int stream) {
  // Each wave reads its own stretch of the noise line, far from the others, so axes and
  // channels never move in step.
  constexpr float kSpacing = 131.71f;
  glm::vec3 sum{0, 0, 0};
  for (std::size_t channel = 0; channel < channels.size(); ++channel) {
    const NoiseChannel& wave = channels[channel];
    for (int axis = 0; axis < 3; ++axis) {
      const float lane = static_cast<float>((stream * 16 + static_cast<int>(channel)) * 3 + axis);
      sum[axis] +=
          wave.amplitude[axis] * noise.Sample(time * wave.frequency[axis] + lane * kSpacing);
    }
  }
  return sum;
}

}  // namespace engine
