/*
 * Plays effects and music through the audio service and checks what reaches its sink. With no host
 * sink set, the service uses a recorder that the tests can read; SetSink swaps in a sink of the
 * test's own, and null brings a recorder back. The music test also covers a change of sink while a
 * loop is playing and paused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioService.h"

namespace {

class AudioServiceTest : public testing::Test {
 protected:
  // The sounds come from the game's real asset folder, so names such as "Coin" and "Music" must
  // exist there.
  void SetUp() override { engine::Assets::Of(engine).SetRoot(HOOPS_ASSET_DIR); }
  engine::Engine engine;
  engine::AudioService& audio = engine::AudioService::Of(engine);
};

TEST_F(AudioServiceTest, RecorderKeepsWhatWasHeard) {
  EXPECT_TRUE(audio.Play("Coin", 0.5f, 1.25f));
  EXPECT_FALSE(audio.Play("NoSuchSound"));
  audio.SetEffectsEnabled(false);
  // The result says whether the sound exists, not whether it was heard: this call returns true
  // with effects off, yet the recorder below holds just the two Coin plays.
  EXPECT_TRUE(audio.Play("Click"));
  audio.SetEffectsEnabled(true);
  audio.Play("Coin");

  const engine::RecordingAudioSink& recorder = *audio.recording();
  ASSERT_EQ(recorder.plays().size(), 2u);
  EXPECT_EQ(recorder.plays()[0].name, "Coin");
  EXPECT_FLOAT_EQ(recorder.plays()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(recorder.plays()[0].pitch, 1.25f);
  EXPECT_EQ(recorder.CountOf("Coin"), 2);
  EXPECT_EQ(recorder.CountOf("Click"), 0);
}

// Adds up the samples it is handed, which shows that a host sink receives the clip itself and not
// just its name.
class CountingSink : public engine::AudioSink {
 public:
  void Play(const std::string&, const engine::SoundClip& clip, float, float) override {
    samplesHeard += clip.samples.size();
  }
  void StopAll() override { ++stops; }
  std::size_t samplesHeard = 0;
  int stops = 0;
};

TEST_F(AudioServiceTest, HostSinkGetsTheSamplesAndIsSilencedWhenReplaced) {
  auto sink = std::make_shared<CountingSink>();
  audio.SetSink(sink);
  EXPECT_EQ(audio.recording(), nullptr);
  audio.Play("Hoop");
  EXPECT_EQ(sink->samplesHeard, audio.bank().Get("Hoop")->samples.size());
  // Replacing a sink must stop it exactly once, or its sounds would go on after the service has
  // let go of it.
  audio.SetSink(nullptr);
  EXPECT_EQ(sink->stops, 1);
  ASSERT_NE(audio.recording(), nullptr);
  audio.Play("Hoop");
  EXPECT_EQ(audio.recording()->CountOf("Hoop"), 1);
}

class MusicSink : public engine::AudioSink {
 public:
  void Play(const std::string&, const engine::SoundClip&, float, float) override {}
  void PlayMusic(const std::string& name, const engine::SoundClip& clip, float level) override {
    music = name;
    samples = clip.samples.size();
    volume = level;
    // Starting music clears the pause, so the later check for `paused` passes only if the service
    // sends the pause after the music.
    paused = false;
  }
  void PauseMusic(bool pause) override { paused = pause; }
  std::string music;
  std::size_t samples = 0;
  float volume = 0;
  bool paused = false;
};

// The music starts at scene load, before the host puts its mixer in.
TEST_F(AudioServiceTest, MusicStartedOnTheRecorderMovesToTheHostSinkWithItsPause) {
  EXPECT_FALSE(audio.PlayMusic("NoSuchLoop"));
  ASSERT_TRUE(audio.PlayMusic("Music", 0.3f));
  audio.PauseMusic(true);
  EXPECT_EQ(audio.recording()->music(), "Music");

  auto sink = std::make_shared<MusicSink>();
  audio.SetSink(sink);
  // The sink's fields are read only after this wait, so that handing over the music has finished
  // by then.
  audio.WaitForWorker();
  EXPECT_EQ(sink->music, "Music");
  EXPECT_TRUE(sink->paused);
  EXPECT_FLOAT_EQ(sink->volume, 0.3f);
  // Exactly four bars at 120 beats a minute, so the loop keeps time when it wraps.
  EXPECT_NEAR(static_cast<double>(sink->samples), 8.0 * 44100, 1);
  audio.PauseMusic(false);
  EXPECT_FALSE(sink->paused);

  // The music is stopped before the sink is removed, so there is nothing to carry over and the new
  // recorder reports an empty name.
  audio.StopMusic();
  audio.SetSink(nullptr);
  EXPECT_EQ(audio.recording()->music(), "");
}

}  // namespace
