#include "app/SwingTiming.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using app::SwingTiming;

constexpr double kFrame = 1.0 / 60.0;
// The gauge's needle: out from upright to 70 degrees and back at 100 degrees a second, so it
// stands upright again 1.4 s after it set off.
constexpr double kBackUpright = 1.4;

float Needle(double t) {
  return static_cast<float>(70.0 - std::abs(70.0 - 100.0 * t));
}

// When the press comes, watching the needle frame by frame from its start; -1 for never.
double PressTime(double error) {
  SwingTiming timing(40.0f, error);
  for (double t = 0; t < 2.0; t += kFrame)
    if (timing.PressNow(Needle(t), t)) return t;
  return -1;
}

// The press lands its error away from upright, to within a frame, early or late; it never
// comes on the way out, though the needle sets off from upright.
TEST(SwingTimingTest, ThePressLandsItsErrorAwayFromTheMarksArrival) {
  for (const double error : {0.0, 0.08, -0.08, 0.2, -0.3}) {
    const double at = PressTime(error);
    EXPECT_NEAR(at, kBackUpright + error, kFrame + 1e-9) << "error " << error;
  }
}

// An error earlier than the marker's way in from where it is followed presses at once.
TEST(SwingTimingTest, AnErrorEarlierThanTheWatchPressesWhereTheWatchBegins) {
  const double watchBegins = (70.0 + 30.0) / 100.0;  // the needle at 40 degrees, coming in
  EXPECT_NEAR(PressTime(-1.0), watchBegins, 2 * kFrame);
}

// A marker that never comes back in is never pressed on.
TEST(SwingTimingTest, AMarkerThatStaysOutIsNotPressedOn) {
  SwingTiming timing(40.0f, 0);
  for (double t = 0; t < 2.0; t += kFrame) EXPECT_FALSE(timing.PressNow(60.0f, t));
}

}  // namespace
