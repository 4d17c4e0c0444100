/*
 * Builds the game's sound bank from its JSON recipes and checks the samples that come out. The
 * first test holds each effect in a fixed list to limits on length, peak and loudness. The others
 * compare numbered variants with each other, build the bank twice to show that the result repeats,
 * and feed in broken recipes to check the error text. Series supplies the numbered names and
 * Measure the levels these tests share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/audio/SoundBank.h"

namespace {

const std::string kBankFile = std::string(HOOPS_ASSET_DIR) + "/Sounds/Bank.json";

// The path is passed along with the parsed JSON because FromJson gets no file of its own; it puts
// that name into its error messages.
engine::SoundBank LoadGameBank() {
  std::ifstream in(kBankFile);
  return engine::SoundBank::FromJson(nlohmann::json::parse(in), kBankFile);
}

// Numbering starts at 1, so Series("Duck", 3) gives Duck1, Duck2 and Duck3.
std::vector<std::string> Series(const std::string& base, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(base + std::to_string(i));
  return names;
}

// Every effect the game asks for by name.
std::vector<std::string> GameEffectNames() {
  std::vector<std::string> names = {
      "Win",           "Lose",     "SlowMotion",  "NiceTiming", "Perfect",
      "Select3",       "Hoop",     "Launch",      "NiceShot",   "PublicEnjoyLittle",
      "Whoosh1",       "Whoosh2",  "Woosh",       "ImpactWood", "ExplosionLightning",
      "FireExplosion", "ShootIce", "PushSomeone", "Whistle",    "Click",
      "Coin",          "Unlock"};
  // Adds 37 numbered names to the 22 above. A count here must not exceed the variants the bank
  // makes for that base, or the lookup of the last name fails.
  for (const auto& [base, count] :
       std::vector<std::pair<std::string, int>>{{"ShootMan", 5},
                                                {"DeathMan", 10},
                                                {"Punch", 3},
                                                {"DefeatMan", 3},
                                                {"Footstep_Concrete", 4},
                                                {"BasketBall", 5},
                                                {"Wolf", 3},
                                                {"Duck", 4}}) {
    auto series = Series(base, count);
    names.insert(names.end(), series.begin(), series.end());
  }
  return names;
}

// Both values are fractions of full scale, where 1 is the loudest a 16-bit sample can be.
struct Level {
  double peak = 0;
  double rms = 0;
};

// Dividing by 32768 maps a sample of 16384 to 0.5 and the lowest sample, -32768, to a peak of
// exactly 1. The clip must hold at least one sample, since the mean divides by their number.
Level Measure(const engine::SoundClip& clip) {
  Level level;
  double sum = 0;
  for (std::int16_t sample : clip.samples) {
    const double value = sample / 32768.0;
    level.peak = std::max(level.peak, std::abs(value));
    sum += value * value;
  }
  level.rms = std::sqrt(sum / static_cast<double>(clip.samples.size()));
  return level;
}

TEST(AudioSoundBank, EveryGameEffectIsAudibleWithoutClipping) {
  const engine::SoundBank bank = LoadGameBank();
  for (const std::string& name : GameEffectNames()) {
    // An assertion that ends the test, because the next line dereferences the result of Get, which
    // is null for an unknown name.
    ASSERT_TRUE(bank.Has(name)) << name;
    const engine::SoundClip& clip = *bank.Get(name);
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_GT(clip.seconds(), 0.01f) << name;
    EXPECT_LT(clip.seconds(), 4.0f) << name;
    const Level level = Measure(clip);
    EXPECT_GT(level.peak, 0.3) << name;
    // A peak of 0.99 is a sample of about 32440, which leaves a little room below the 16-bit
    // limit; a clipped sound would reach that limit.
    EXPECT_LT(level.peak, 0.99) << name;
    EXPECT_GT(level.rms, 0.02) << name;
    // A sound that ends on a loud sample clicks.
    EXPECT_LT(std::abs(clip.samples.back()), 1000) << name;
  }
  // Punch has three variants, so a fourth name must be absent and not fall back to another one.
  EXPECT_FALSE(bank.Has("Punch4"));
  EXPECT_EQ(bank.Get("Nothing"), nullptr);
}

TEST(AudioSoundBank, VariantsOfOneBaseAreAlikeButDiffer) {
  const engine::SoundBank bank = LoadGameBank();
  for (const auto& series : {Series("DeathMan", 10), Series("Punch", 3), Series("Duck", 4),
                             Series("BasketBall", 5), Series("Whoosh", 2)}) {
    // Each variant is compared with the first of its series, not with its neighbour.
    for (std::size_t i = 1; i < series.size(); ++i) {
      const engine::SoundClip& first = *bank.Get(series[0]);
      const engine::SoundClip& other = *bank.Get(series[i]);
      EXPECT_EQ(first.samples.size(), other.samples.size()) << series[i];
      double difference = 0;
      // Samples are promoted to int before the subtraction, so even 32767 minus -32768 does not
      // overflow. The sum is divided by the length below, giving a mean difference per sample that
      // must exceed 1 percent of full scale.
      for (std::size_t s = 0; s < first.samples.size(); ++s)
        difference += std::abs(first.samples[s] - other.samples[s]) / 32768.0;
      EXPECT_GT(difference / static_cast<double>(first.samples.size()), 0.01) << series[i];
      const double loudness = Measure(first).rms / Measure(other).rms;
      // Allows ratios from 0.5 to 1.5: a first variant with an rms of 0.1 passes against one of
      // 0.08 (1.25) but not against one of 0.25 (0.4).
      EXPECT_NEAR(loudness, 1.0, 0.5) << series[i];
    }
  }
}

// The two banks are built independently, so any randomness in the synthesis has to start from the
// same state each time.
TEST(AudioSoundBank, SameRecipeMakesTheSameSamples) {
  const engine::SoundBank a = LoadGameBank();
  const engine::SoundBank b = LoadGameBank();
  EXPECT_EQ(a.Get("ShootMan3")->samples, b.Get("ShootMan3")->samples);
}

TEST(AudioSoundBank, BadRecipeNamesTheFileTheSoundAndTheField) {
  struct Case {
    std::string sounds;
    std::vector<std::string> mentions;
  };
  // Misspellings such as "sqare" are deliberate. In the last case "Beep" with two variants already
  // produces Beep1, so the separate recipe called Beep1 claims the same name twice.
  const Case cases[] = {
      {R"({"Beep": {"layers": [{"wave": "sqare", "length": 1}]}})",
       {"sounds 'Beep'.layers[0]", "'wave'", "sqare"}},
      {R"({"Beep": {"layers": [{"wave": "sine"}]}})", {"layers[0]", "'length'"}},
      {R"({"Beep": {"layers": [{"length": 1, "sustain": 2}]}})", {"'sustain'", "outside"}},
      {R"({"Beep": {"layers": [{"length": 1, "colour": 2}]}})", {"'colour'", "unknown key"}},
      {R"({"Beep": {"layers": []}})", {"sounds 'Beep'", "'layers'"}},
      {R"({"Beep": {"variants": 1.5, "layers": [{"length": 1}]}})", {"'variants'"}},
      {R"({"Beep": {"delay": {"time": "long"}, "layers": [{"length": 1}]}})",
       {"sounds 'Beep'.delay", "'time'"}},
      {R"({"Beep": {"variants": 2, "layers": [{"length": 1}]}, "Beep1": {"layers": [{"length": 1}]}})",
       {"Beep1", "twice"}},
  };
  for (const Case& c : cases) {
    std::string error;
    try {
      // The bad file is never on disk; its name is just a label to look for in the message. If
      // nothing is thrown, `error` stays empty and the checks below fail.
      engine::SoundBank::FromJson(nlohmann::json::parse(R"({"sounds": )" + c.sounds + "}"),
                                  "Sounds/Bad.json");
    } catch (const engine::AssetError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("Sounds/Bad.json"), std::string::npos) << c.sounds;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(error.find(mention), std::string::npos) << "'" << mention << "' not in: " << error;
  }
}

}  // namespace
