#include <gtest/gtest.h>

#include "engine/host/FrameStats.h"

namespace {

TEST(FrameStats, PercentilesOfAKnownSpreadToTheStep) {
  engine::FrameStats stats;
  EXPECT_EQ(stats.Percentile(0.5), 0);
  EXPECT_EQ(stats.Summary(), "frames 0, p50 0.0 ms, p99 0.0 ms, worst 0.0 ms");
  // 98 quick frames, one hitch of 30 ms and one of a second (past the last step).
  for (int i = 0; i < 98; ++i) stats.Record(0.004 + 0.00001 * i);
  stats.Record(0.030);
  stats.Record(1.0);
  EXPECT_EQ(stats.frames(), 100u);
  EXPECT_NEAR(stats.Percentile(0.5), 0.0045, 1e-9);  // the 50th frame, 4.49 ms
  EXPECT_NEAR(stats.Percentile(0.99), 0.0301, 1e-9);
  EXPECT_NEAR(stats.Percentile(1.0), 0.2, 1e-9);
  EXPECT_EQ(stats.Summary(), "frames 100, p50 4.5 ms, p99 30.1 ms, worst 1000.0 ms");
  stats.Reset();
  EXPECT_EQ(stats.frames(), 0u);
}

}  // namespace
