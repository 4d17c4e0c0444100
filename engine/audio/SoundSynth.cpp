/*
 * Renders a recipe to 16-bit samples. Each layer is generated sample by sample, shaped by filter,
 * envelope and tremolo, and added to a shared float buffer; echoes are then laid over the whole
 * mix and the result is scaled to the recipe's peak. Randomness comes from seeds derived from the
 * recipe's name, the variant and the layer index, so the same recipe and variant give the same
 * sound on each run.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);
// Samples between filter retunings; the tan and pow they need are costly, and 16 samples last only
// about 0.36 ms.
constexpr int kFilterUpdateInterval = 16;

class NoiseSource {
 public:
  // Xorshift can't leave a state of zero, so the lowest bit is forced on.
  explicit NoiseSource(std::uint32_t seed) : state_(seed | 1u) {}
  // In -1 .. 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 up to just under 2, then the
    // range is centred on zero.
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Zero-delay state variable filter: stable at any cutoff below Nyquist.
class StateVariableFilter {
 public:
  void Tune(float cutoff, float resonance) {
    // The cap at 0.45 of the sample rate, 19845 Hz, keeps tan away from its pole at half the rate.
    const float g = std::tan(glm::pi<float>() * std::min(cutoff, kRate * 0.45f) / kRate);
    damping_ = 2.0f - 2.0f * resonance;
    a1_ = 1.0f / (1.0f + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  float Process(float input, FilterKind kind) {
    const float v3 = input - ic2_;
    const float band = a1_ * ic1_ + a2_ * v3;
    const float low = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The two integrator states carry over to the next sample, so one filter instance must see one
    // layer's samples in order.
    ic1_ = 2 * band - ic1_;
    ic2_ = 2 * low - ic2_;
    switch (kind) {
      case FilterKind::Lowpass:
        return low;
      case FilterKind::Highpass:
        return input - damping_ * band - low;
      case FilterKind::Bandpass:
        return band;
      case FilterKind::None:
        break;
    }
    return input;
  }

 private:
  float damping_ = 2, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Smooths the steps of saw and square waves so high notes do not alias harshly.
float PolyBlep(float phase, float step) {
  // Step is the phase advance per sample, so only the samples next to the wrap are corrected. At
  // phase 0 the result is -1, which lifts a saw from -1 to 0, the middle of its jump.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

float Periodic(Waveform wave, float phase, float step) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(glm::two_pi<float>() * phase);
    case Waveform::Triangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Waveform::Saw:
      return 2 * phase - 1 - PolyBlep(phase, step);
    case Waveform::Square: {
      // The square also falls at half phase; shifting by half a cycle moves that edge to the wrap,
      // where PolyBlep can treat it.
      const float shifted = std::fmod(phase + 0.5f, 1.0f);
      return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(shifted, step);
    }
    case Waveform::Noise:
      break;
  }
  return 0;
}

// The release is measured back from the end of the layer and multiplies whatever the attack, decay
// or sustain gives, so in a short layer they overlap. With length 0.1 and release 0.02, the factor
// at 0.09 s is 0.5. An attack or decay of zero skips its branch and so its division.
float Envelope(const SoundLayer& layer, float t) {
  float level = layer.sustain;
  if (t < layer.attack) {
    level = t / layer.attack;
  } else if (t < layer.attack + layer.decay) {
    level = 1 - (1 - layer.sustain) * (t - layer.attack) / layer.decay;
  }
  if (layer.release > 0) level *= std::clamp((layer.length - t) / layer.release, 0.0f, 1.0f);
  return level;
}

// Equal steps of progress give equal ratios: halfway from 440 to 880 is about 622, not 660. Both
// ends must be above zero.
float Sweep(float from, float to, float progress) {
  return from * std::pow(to / from, progress);
}

// Sample-and-hold noise with linear steps: `rate` new values per second.
class SteppedNoise {
 public:
  explicit SteppedNoise(std::uint32_t seed) : source_(seed), next_(source_.Next()) {}
  float Next(float rate) {
    phase_ += rate / kRate;
    // A loop, because a raised pitch can push the rate past the sample rate and use up more than
    // one value per sample.
    while (phase_ >= 1) {
      phase_ -= 1;
      previous_ = next_;
      next_ = source_.Next();
    }
    return previous_ + (next_ - previous_) * phase_;
  }

 private:
  NoiseSource source_;
  float previous_ = 0;
  float next_;
  float phase_ = 0;
};

// What sets one variant apart: a factor on frequencies and cutoffs, and the seed for its random
// values.
struct Variation {
  float pitch = 1;
  std::uint32_t seed = 1;
};

// Adds the layer to what is already in the buffer. Phase is accumulated step by step rather than
// computed from time, so the wave stays continuous while sweep and vibrato change its frequency.
void RenderLayer(const SoundLayer& layer, const Variation& variation, float gain,
                 std::vector<float>& out) {
  const auto first = static_cast<std::size_t>(layer.start * kRate);
  const auto count = static_cast<std::size_t>(layer.length * kRate);
  SteppedNoise noise(variation.seed);
  StateVariableFilter filter;
  float phase = 0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float progress = t / layer.length;
    // Index 0 also passes this test, so the filter is tuned before its first sample.
    if (layer.filter != FilterKind::None && i % kFilterUpdateInterval == 0)
      filter.Tune(Sweep(layer.cutoff, layer.cutoffEnd, progress) * variation.pitch,
                  layer.resonance);
    float frequency = Sweep(layer.frequency, layer.frequencyEnd, progress) * variation.pitch;
    // Depth is in semitones: 12 swings the frequency between half and double.
    if (layer.vibratoDepth > 0)
      frequency *= std::exp2(layer.vibratoDepth / 12 *
                             std::sin(glm::two_pi<float>() * layer.vibratoRate * t));
    const float step = std::min(frequency / kRate, 0.5f);
    float value =
        layer.wave == Waveform::Noise ? noise.Next(frequency) : Periodic(layer.wave, phase, step);
    phase += step;
    phase -= std::floor(phase);
    if (layer.filter != FilterKind::None) value = filter.Process(value, layer.filter);
    float level = Envelope(layer, t) * gain;
    // The factor moves between 1 and 1 - depth, so tremolo only ever lowers the level.
    if (layer.tremoloDepth > 0)
      level *= 1 - layer.tremoloDepth * 0.5f *
                       (1 + std::sin(glm::two_pi<float>() * layer.tremoloRate * t));
    out[first + i] += value * level;
  }
}

void AddEchoes(const SoundDelay& delay, std::vector<float>& samples) {
  if (delay.time <= 0 || delay.mix <= 0) return;
  const auto lag = static_cast<std::size_t>(delay.time * kRate);
  if (lag == 0) return;
  std::vector<float> echo(samples.size(), 0.0f);
  for (std::size_t i = lag; i < samples.size(); ++i)
    echo[i] = samples[i - lag] + delay.feedback * echo[i - lag];
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += delay.mix * echo[i];
}

std::vector<std::int16_t> Normalise(const std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // A silent mix gets scale 0 instead of a division by zero. A peak of at most 1 keeps the result
  // within 16 bits.
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(samples[i] * scale));
  return out;
}

// FNV-1a, relying on unsigned wraparound. Unlike std::hash its result is fixed, and changing it
// would change the noise of existing sounds.
std::uint32_t HashName(const std::string& name) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

Variation VariationOf(const SoundRecipe& recipe, int variant) {
  Variation variation;
  variation.seed = HashName(recipe.name) + static_cast<std::uint32_t>(variant) * 2654435761u;
  // Spreads the variants evenly over the range: 3 variants with variation 1.5 get -1.5, 0 and +1.5
  // semitones, or factors of about 0.917, 1 and 1.091. A lone variant keeps its pitch, which also
  // avoids dividing by zero.
  if (recipe.variants > 1 && variant > 0) {
    const float spread =
        2.0f * static_cast<float>(variant - 1) / static_cast<float>(recipe.variants - 1) - 1.0f;
    variation.pitch = std::exp2(recipe.variation * spread / 12);
  }
  return variation;
}

}  // namespace

std::vector<std::int16_t> SoundSynth::Render(const SoundRecipe& recipe, int variant) {
  const Variation variation = VariationOf(recipe, variant);
  std::vector<float> mix(static_cast<std::size_t>(recipe.Duration() * kRate) + 1, 0.0f);
  NoiseSource balance(variation.seed ^ 0x5bd1e995u);
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    // Variants weigh their layers a little differently, so they are more than a pitch shift.
    const float gain = recipe.layers[i].gain * (variant > 0 ? 1 + 0.2f * balance.Next() : 1);
    Variation layerVariation = variation;
    // Gives each layer its own noise; with equal seeds, two noise layers would run in step.
    layerVariation.seed += static_cast<std::uint32_t>(i) * 40503u;
    RenderLayer(recipe.layers[i], layerVariation, gain, mix);
  }
  // Echoes come before scaling, since they can raise the loudest sample.
  AddEchoes(recipe.delay, mix);
  return Normalise(mix, recipe.peak);
}

}  // namespace engine
