/*
 * Checks the short time stop and the camera shake that HitPunch::Play starts together. The scale
 * drops to kStopScale by the next frame and returns to 1 after kStopSeconds, while the noise gain
 * falls to 0 later. The fixture supplies one map and one camera view for the shake.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/time/Time.h"
#include "game/SpineFixture.h"
#include "game/court/HitPunch.h"

namespace {

using game::HitPunch;

// The spine with its one running view, live since the home screen.
class HitPunchTest : public testing_game::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    WriteMaps(1);
    BuildScene(1);
    view = engine.scene().CreateObject("Runner")->AddComponent<engine::VirtualCamera>();
    cam->_camRunner = view;
    driver.RunFrames(2);
  }
  void TearDown() override {
    // The time scale is global and outlives the fixture, so it is restored for the next test.
    engine::Time::SetTimeScale(1);
    SpineFixture::TearDown();
  }

  engine::VirtualCamera* view = nullptr;
};

TEST_F(HitPunchTest, TheGameHoldsForABlinkOfRealTimeAndTheViewShakesThenCalms) {
  HitPunch::Play(8, 0.25f);
  driver.RunFrames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), HitPunch::kStopScale);
  EXPECT_FLOAT_EQ(view->noiseAmplitudeGain, 8);
  driver.RunFor(HitPunch::kStopSeconds + 0.02f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  driver.RunFor(0.3f);
  EXPECT_FLOAT_EQ(view->noiseAmplitudeGain, 0);
}

// A slow motion running (the gauge, a steal) or begun during the hold is not undone by it.
TEST_F(HitPunchTest, ATimeSetBySomeoneElseIsLeftAlone) {
  struct Case {
    const char* name;
    // A negative during means that nobody touches the time while the hold lasts.
    float before, during, after;
  };
  for (const Case c :
       {Case{"already slowed", 0.2f, -1, 0.2f}, Case{"slowed during the hold", 1, 0.2f, 0.2f}}) {
    SCOPED_TRACE(c.name);
    flow->SlowMotion(c.before);
    driver.RunFrames(1);
    HitPunch::Play(5, 0.1f);
    if (c.during >= 0) flow->SlowMotion(c.during);
    driver.RunFor(HitPunch::kStopSeconds + 0.02f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after);
    // Clears the time scale and lets the 0.1 second shake run out before the next case.
    flow->SlowMotion(1);
    driver.RunFor(0.2f);
  }
}

}  // namespace
