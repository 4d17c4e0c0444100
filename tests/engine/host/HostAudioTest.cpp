/*
 * Tests VoiceMixer without a sound device by pulling samples straight from Mix. Tone makes a clip
 * of one constant level, so the peak that Listen measures shows the volume directly, and the
 * length it measures shows the playback speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/host/VoiceMixer.h"

namespace {

constexpr int kRate = 44100;

engine::SoundClip Tone(int frames, std::int16_t level) {
  engine::SoundClip clip;
  clip.samples.assign(static_cast<std::size_t>(frames), level);
  return clip;
}

// Samples until the mix falls silent, and the loudest one.
std::pair<int, float> Listen(engine::VoiceMixer& mixer, int limit) {
  std::vector<float> out(static_cast<std::size_t>(limit));
  mixer.Mix(out.data(), limit);
  int heard = 0;
  float loudest = 0;
  for (int i = 0; i < limit; ++i) {
    // Keeps the position after the last non-zero sample, so gaps inside the sound count as heard,
    // and a result equal to the limit means it had not ended yet.
    if (out[static_cast<std::size_t>(i)] != 0) heard = i + 1;
    loudest = std::max(loudest, std::abs(out[static_cast<std::size_t>(i)]));
  }
  return {heard, loudest};
}

TEST(HostVoiceMixer, PitchResamplesAndVolumeScales) {
  // 16384 is half of the 16-bit full scale of 32768, hence the level 0.5 at volume 1.
  const engine::SoundClip clip = Tone(1000, 16384);
  struct Case {
    float volume, pitch;
    int length;
    float level;
  };
  // Pitch 2 steps through two source samples per output sample, so 1000 samples last about 500;
  // pitch 0.5 stretches them to about 2000.
  for (const Case c :
       {Case{1, 1, 999, 0.5f}, Case{0.5f, 2, 500, 0.25f}, Case{1, 0.5f, 1998, 0.5f}}) {
    engine::VoiceMixer mixer(kRate);
    mixer.Play(clip, c.volume, c.pitch);
    const auto [heard, loudest] = Listen(mixer, 4000);
    EXPECT_NEAR(heard, c.length, 2) << c.pitch;
    EXPECT_NEAR(loudest, c.level, 1e-3f) << c.volume;
    EXPECT_EQ(mixer.activeVoices(), 0);
  }
}

TEST(HostVoiceMixer, VoicesAreLimitedAndEffectsOffIsSilent) {
  const engine::SoundClip quiet = Tone(4000, 100);
  engine::VoiceMixer mixer(kRate);
  for (int i = 0; i < engine::VoiceMixer::kVoices + 5; ++i) mixer.Play(quiet, 1, 1);
  EXPECT_EQ(mixer.activeVoices(), engine::VoiceMixer::kVoices);
  const engine::SoundClip loud = Tone(4000, 30000);
  mixer.Play(loud, 1, 1);
  mixer.Play(loud, 1, 1);
  // Two clips at 30000 / 32768, about 0.92 each, add up to 1.83. The voices were already full of
  // quiet clips, so this also relies on Play letting new sounds in.
  EXPECT_FLOAT_EQ(Listen(mixer, 10).second, 1.0f);  // clamped, not wrapped

  mixer.SetEffectsEnabled(false);
  mixer.Play(loud, 1, 1);
  // Switching effects off ends the voices already playing as well as refusing the new one.
  EXPECT_EQ(mixer.activeVoices(), 0);
  EXPECT_EQ(Listen(mixer, 100).first, 0);
  mixer.PlayMusic(quiet, 1);
  // The clip has 4000 samples, so sound at sample 10000 means it has restarted twice, and that the
  // effects switch leaves music alone.
  EXPECT_EQ(Listen(mixer, 10000).first, 10000);  // music loops on
  mixer.PauseMusic(true);
  EXPECT_EQ(Listen(mixer, 100).first, 0);
}

}  // namespace
