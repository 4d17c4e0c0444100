/*
 * Counts frame times in equal steps and finds a percentile by adding up the counts from the
 * fastest step, so the answer is a step's upper edge, while worst_ stays exact.
 */
#include "engine/host/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

void FrameStats::Record(double seconds) {
  const double clamped = std::max(seconds, 0.0);
  // 4.15 ms lands in step 41, which Percentile reports as 4.2 ms. Limiting before the cast keeps
  // the index in range.
  const auto step = static_cast<std::size_t>(std::min(clamped / kStepSeconds, kSteps - 1.0));
  ++counts_[step];
  ++frames_;
  worst_ = std::max(worst_, clamped);
}

double FrameStats::Percentile(double share) const {
  if (frames_ == 0) return 0;
  const auto wanted = static_cast<std::uint64_t>(
      std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(frames_)));
  std::uint64_t seen = 0;
  for (std::size_t step = 0; step < kSteps; ++step) {
    seen += counts_[step];
    // Wanting at least one frame makes share 0 skip empty leading steps.
    if (seen >= std::max<std::uint64_t>(wanted, 1))
      return static_cast<double>(step + 1) * kStepSeconds;
  }
  return static_cast<double>(kSteps) * kStepSeconds;
}

std::string FrameStats::Summary() const {
  char line[128];
  std::snprintf(line, sizeof line, "frames %llu, p50 %.1f ms, p99 %.1f ms, worst %.1f ms",
                static_cast<unsigned long long>(frames_), Percentile(0.5) * 1000,
                Percentile(0.99) * 1000, worst_ * 1000);
  return line;
}

}  // namespace engine
