/*
 * Holds playing clips in a fixed set of voices plus one music slot, and sums them on each Mix
 * call, which also moves their positions on. A voice keeps a pointer to its clip, so the clip has
 * to outlive its playback.
 */
#include "engine/host/VoiceMixer.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kSampleScale = 1.0f / 32768.0f;
}

VoiceMixer::Voice& VoiceMixer::FreeOrOldest() {
  // Orders grow with each effect played, so the smallest marks the voice that started first.
  Voice* oldest = &voices_[0];
  for (Voice& voice : voices_) {
    if (!voice.clip) return voice;
    if (voice.order < oldest->order) oldest = &voice;
  }
  return *oldest;
}

void VoiceMixer::Play(const SoundClip& clip, float volume, float pitch) {
  if (!effectsEnabled_ || clip.samples.empty() || pitch <= 0 || volume <= 0) return;
  Voice& voice = FreeOrOldest();
  // The step is in clip samples per output sample: a 22050 Hz clip at pitch 1 into 44100 Hz output
  // moves by 0.5.
  voice = {&clip, 0, pitch * static_cast<double>(clip.sampleRate) / outputRate_, volume, ++played_};
}

void VoiceMixer::PlayMusic(const SoundClip& clip, float volume) {
  if (clip.samples.empty()) return;
  music_ = {&clip, 0, static_cast<double>(clip.sampleRate) / outputRate_, volume, 0};
  musicPaused_ = false;
}

void VoiceMixer::StopAll() {
  voices_.fill({});
  music_ = {};
}

void VoiceMixer::SetEffectsEnabled(bool enabled) {
  effectsEnabled_ = enabled;
  if (!enabled) voices_.fill({});
}

bool VoiceMixer::Add(Voice& voice, float* out, int frames, bool loop) {
  const auto& samples = voice.clip->samples;
  const auto last = static_cast<double>(samples.size() - 1);
  const float gain = voice.volume * kSampleScale;
  for (int i = 0; i < frames; ++i) {
    if (voice.position >= last) {
      if (!loop) return false;
      voice.position -= last;
    }
    const auto index = static_cast<std::size_t>(voice.position);
    const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
    const float a = samples[index];
    const float b = samples[std::min(index + 1, samples.size() - 1)];
    // Interpolates between neighbours: at position 2.25, samples 100 and 200 give 125 before the
    // gain.
    out[i] += (a + (b - a) * fraction) * gain;
    voice.position += voice.step;
  }
  return true;
}

void VoiceMixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  // A finished effect is emptied here, which frees its slot for Play.
  for (Voice& voice : voices_)
    if (voice.clip && !Add(voice, out, frames, false)) voice = {};
  if (music_.clip && !musicPaused_) Add(music_, out, frames, true);
  // Clamped after the whole sum, since voices at 0.7 and 0.6 together pass 1.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

int VoiceMixer::activeVoices() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

}  // namespace engine
