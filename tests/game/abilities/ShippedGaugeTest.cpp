#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/MenuGame.h"
#include "game/minigames/UIScoring.h"

namespace {

using Q = game::QualityShoot;

// The shipped gauge's four swings on a level of each end of its curve, sampled at 60 frames a
// second: how long the needle stays in each window in one pass and what share of a swing each
// window holds.
struct GaugeCase {
  int pattern;
  int level;
  float maxPerfectShare;
  float minMissShare;   // Basic or Loose: no reward
  float minLooseShare;  // a careless press can cost the level
};

class ShippedGauge : public testing_game::ShippedSceneFixture,
                     public testing::WithParamInterface<GaugeCase> {
 protected:
  struct Reading {
    std::map<Q, float> share;        // of the whole time
    std::map<Q, float> longestPass;  // seconds in a row
  };

  Reading Swing(int pattern, int level) {
    Load();
    Tap("Canvas/MenuHome/bPlay");
    while (data().GetLevel() < level) data().NextLevel();
    game::UIScoring& gauge = *flow().menuGame->uiScoring;
    gauge.autoStopSeconds = 60;  // the whole swing, not only what a shot waits for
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
  const GaugeCase& c = GetParam();
  Reading reading = Swing(c.pattern, c.level);
  EXPECT_GE(reading.longestPass[Q::Perfect], 0.1f);
  EXPECT_GE(reading.longestPass[Q::Win], 0.1f);
  EXPECT_GE(reading.share[Q::Basic] + reading.share[Q::Loose], c.minMissShare);
  EXPECT_LE(reading.share[Q::Perfect], c.maxPerfectShare);
  EXPECT_GT(reading.share[Q::Loose], c.minLooseShare);
}

// The first levels are wide and slow, the later ones as tight as a practised player likes.
INSTANTIATE_TEST_SUITE_P(
    Data, ShippedGauge,
    testing::Values(GaugeCase{0, 1, 0.3f, 0.45f, 0.1f}, GaugeCase{1, 1, 0.3f, 0.45f, 0.1f},
                    GaugeCase{2, 1, 0.3f, 0.45f, 0.1f}, GaugeCase{3, 1, 0.3f, 0.45f, 0.1f},
                    GaugeCase{0, 11, 0.15f, 0.6f, 0.2f}, GaugeCase{1, 11, 0.15f, 0.6f, 0.2f},
                    GaugeCase{2, 11, 0.15f, 0.6f, 0.2f}, GaugeCase{3, 11, 0.15f, 0.6f, 0.2f}),
    [](const auto& info) {
      return "Pattern" + std::to_string(info.param.pattern) + "Level" +
             std::to_string(info.param.level);
    });

}  // namespace
