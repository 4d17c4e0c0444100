#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioService.h"

namespace {

class AudioServiceTest : public testing::Test {
 protected:
  void SetUp() override { engine::Assets::Of(engine).SetRoot(HOOPS_ASSET_DIR); }
  engine::Engine engine;
  engine::AudioService& audio = engine::AudioService::Of(engine);
};

TEST_F(AudioServiceTest, RecorderKeepsWhatWasHeard) {
  EXPECT_TRUE(audio.Play("Coin", 0.5f, 1.25f));
  EXPECT_FALSE(audio.Play("NoSuchSound"));
  audio.SetEffectsEnabled(false);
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
  audio.SetSink(nullptr);
  EXPECT_EQ(sink->stops, 1);
  ASSERT_NE(audio.recording(), nullptr);
  audio.Play("Hoop");
  EXPECT_EQ(audio.recording()->CountOf("Hoop"), 1);
}

}  // namespace
