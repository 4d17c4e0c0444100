/*
 * Checks when a sound effect is let through, and at what volume and pitch, by counting what the
 * recording sink heard. Repeats are throttled per song and key over an interval of game time,
 * while the driver advances in real seconds, so the time scale links the two. Switched-off effects
 * and unknown names are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/services/SettingManager.h"
#include "game/services/SoundManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Vantor::GameUtils::SettingManager;
using Vantor::GameUtils::SoundManager;

class SoundManagerTest : public services_test::ServicesFixture {
 protected:
  SoundManager* sound = toolkit->AddComponent<SoundManager>();
};

// delta is in game seconds and realWait in real seconds. The slow-motion case waits 0.5 * 0.02 =
// 0.01 game seconds, short of its 0.03 delta, so the second play is dropped.
struct RepeatCase {
  const char* what;
  float delta;
  float timeScale;
  float realWait;
  bool secondPlays;
};

class SoundRepeat : public SoundManagerTest, public testing::WithParamInterface<RepeatCase> {};

// The interval counts game time: a frozen clock never lets the same effect through again.
TEST_P(SoundRepeat, SameSongAndKeyWithinDeltaIsDropped) {
  const RepeatCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  driver.RunFrames(1);
  sound->PlayEffect("Hit", 1, "", c.delta);
  driver.RunFor(c.realWait);
  sound->PlayEffect("Hit", 1, "", c.delta);
  EXPECT_EQ(Heard("Hit"), c.secondPlays ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sound, SoundRepeat,
    testing::Values(RepeatCase{"same frame", 0.03f, 1, 0, false},
                    RepeatCase{"after the default delta", 0.03f, 1, 0.05f, true},
                    RepeatCase{"inside a long delta", 0.5f, 1, 0.3f, false},
                    RepeatCase{"after a long delta", 0.5f, 1, 0.6f, true},
                    RepeatCase{"slow motion stretches it", 0.03f, 0.02f, 0.5f, false},
                    RepeatCase{"time scale 0", 0.03f, 0, 2, false},
                    RepeatCase{"no delta", 0, 1, 0, true}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "time scale 0" becomes
      // "time_scale_0". The cast matters because isalnum is undefined for negative char values.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// All four calls fall in one frame; only the second "left" repeats both song and key.
TEST_F(SoundManagerTest, KeysAndSongsAreThrottledApart) {
  sound->PlayEffect("Hit", 1, "left");
  sound->PlayEffect("Hit", 1, "right");
  sound->PlayEffect("Hit", 1, "left");
  sound->PlayEffect("Step");
  EXPECT_EQ(Heard("Hit"), 2);
  EXPECT_EQ(Heard("Step"), 1);
}

// A number as third argument is the pitch, where a string is the key; left out, the pitch is 1.
TEST_F(SoundManagerTest, PlaysAtTheGivenVolumeAndPitch) {
  sound->PlayEffect("Hit", 0.4f, 1.2f);
  sound->PlayEffect("Step", 0.1f);
  const auto& plays = audio.recording()->plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(plays[0].pitch, 1.2f);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.1f);
  EXPECT_FLOAT_EQ(plays[1].pitch, 1.0f);
}

// A dropped play must not restart the interval, or steady triggers would starve it.
TEST_F(SoundManagerTest, OnlyAPlayThatSoundsRestartsTheInterval) {
  sound->PlayEffect("Hit", 1, "", 0.1f);
  // Ten calls span 9/60 = 0.15 seconds, room for one more play after 0.1 but not two. Restarting
  // on dropped calls would leave the count at 1.
  for (int frame = 0; frame < 9; ++frame) {
    driver.RunFrames(1);
    sound->PlayEffect("Hit", 1, "", 0.1f);
  }
  EXPECT_EQ(Heard("Hit"), 2);
}

TEST_F(SoundManagerTest, EffectsOffIsSilentAndRemembered) {
  auto* settings = toolkit->AddComponent<SettingManager>();
  settings->SetEffectsOn(false);
  sound->PlayEffect("Hit");
  EXPECT_EQ(Heard("Hit"), 0);
  EXPECT_FALSE(toolkit->AddComponent<SettingManager>()->EffectsOn());

  settings->SetEffectsOn(true);
  // No frame has run since the muted call, so this play also shows that a muted call doesn't start
  // the interval.
  sound->PlayEffect("Hit");
  EXPECT_EQ(Heard("Hit"), 1);
}

TEST_F(SoundManagerTest, UnknownNameLogsIt) {
  services_test::LogCapture log;
  sound->PlayEffect("Trumpet");
  EXPECT_EQ(log.lines, std::vector<std::string>{"[SOUNDMANAGER] EFFECT NOT FOUND Trumpet"});
}

}  // namespace
