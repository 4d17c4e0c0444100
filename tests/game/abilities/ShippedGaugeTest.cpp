#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/MenuGame.h"
#include "game/minigames/UIScoring.h"

namespace {

using Q = game::QualityShoot;

// The shipped gauge's four swings, sampled at 60 frames a second: how long the needle stays
// in each window in one pass and what share of a swing each window holds.
class ShippedGauge : public testing_game::ShippedSceneFixture,
                     public testing::WithParamInterface<int> {
 protected:
  struct Reading {
    std::map<Q, float> share;        // of the whole time
    std::map<Q, float> longestPass;  // seconds in a row
  };

  Reading Swing(int pattern) {
    Load();
    Tap("Canvas/MenuHome/bPlay");
    game::UIScoring& gauge = *flow().menuGame->uiScoring;
    const float draw = (static_cast<float>(pattern) + 0.5f) / game::UIScoring::kSwingPatterns;
    engine::Random::QueueDraws({draw, draw});  // the begin runs twice when the gauge was hidden
    gauge.BeginUnlock();
    engine::Random::ClearQueuedDraws();
    Reading reading;
    Q last = Q::Loose;
    float run = 0;
    const int frames = 600;
    for (int frame = 0; frame < frames; ++frame) {
      driver.RunFrames(1);
      const Q now = gauge.QualityAt(gauge.FoldedAngle());
      reading.share[now] += 1.0f / frames;
      run = now == last ? run + driver.frameDelta() : driver.frameDelta();
      last = now;
      reading.longestPass[now] = std::max(reading.longestPass[now], run);
    }
    return reading;
  }
};

TEST_P(ShippedGauge, AWatchfulPressCanHitGoldAndACarelessOneMostlyMisses) {
  Reading reading = Swing(GetParam());
  EXPECT_GE(reading.longestPass[Q::Perfect], 0.1f);
  EXPECT_GE(reading.longestPass[Q::Win], 0.1f);
  EXPECT_GE(reading.share[Q::Basic] + reading.share[Q::Loose], 0.6f);
  EXPECT_LE(reading.share[Q::Perfect], 0.15f);
  EXPECT_GT(reading.share[Q::Loose], 0.2f);  // a careless press can cost the level
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedGauge, testing::Range(0, 4));

}  // namespace
