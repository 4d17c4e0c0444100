#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// How long the frames of a window took to make, kept as a histogram of 0.1 ms steps so that
// recording costs nothing and no frame count fills memory.
class FrameStats {
 public:
  static constexpr double kStepSeconds = 0.0001;
  static constexpr std::size_t kSteps = 2000;  // up to 200 ms; longer frames share the last

  void Record(double seconds);
  void Reset() { *this = FrameStats(); }

  std::uint64_t frames() const { return frames_; }
  // The time under which `share` (0..1) of the frames were made, to the step; 0 without
  // frames.
  double Percentile(double share) const;
  double worst() const { return worst_; }
  // "frames 1234, p50 4.1 ms, p99 9.8 ms, worst 15.2 ms"
  std::string Summary() const;

 private:
  std::array<std::uint32_t, kSteps> counts_{};
  std::uint64_t frames_ = 0;
  double worst_ = 0;
};

}  // namespace engine
