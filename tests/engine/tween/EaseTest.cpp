/*
 * Checks the easing curves in two ways: against known values at chosen points, and by walking
 * through the enum to test the ends, the clamping outside 0 to 1 and the midpoint of the InOut
 * curves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EaseType;

// Looks the name up by the enum's value, so the name table must be in the same order as the
// enumerators.
std::string NameOf(EaseType type) {
  return std::string(engine::EnumNames<EaseType>::names[static_cast<int>(type)]);
}

struct EaseCase {
  EaseType type;
  float t;
  float expected;
};

TEST(TweenEase, CurvesPassThroughKnownPoints) {
  // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and its mirror at 0.75 is 1 - 0.125 = 0.875.
  // Back and Elastic may leave the range 0 to 1.
  const EaseCase cases[] = {
      {EaseType::Linear, 0.25f, 0.25f},
      {EaseType::InQuad, 0.5f, 0.25f},
      {EaseType::OutQuad, 0.5f, 0.75f},
      {EaseType::InOutQuad, 0.25f, 0.125f},
      {EaseType::InOutQuad, 0.75f, 0.875f},
      {EaseType::InCubic, 0.5f, 0.125f},
      {EaseType::OutCubic, 0.5f, 0.875f},
      {EaseType::InOutCubic, 0.25f, 0.0625f},
      {EaseType::InSine, 0.5f, 0.292893f},
      {EaseType::OutSine, 0.5f, 0.707107f},
      {EaseType::InOutSine, 0.25f, 0.146447f},
      {EaseType::OutBack, 0.5f, 1.0876975f},
      {EaseType::InBack, 0.5f, -0.0876975f},
      {EaseType::OutBounce, 0.5f, 0.765625f},
      {EaseType::OutBounce, 0.2f, 0.3025f},
      {EaseType::InBounce, 0.5f, 0.234375f},
      {EaseType::InOutBounce, 0.25f, 0.1171875f},
      {EaseType::OutElastic, 0.5f, 1.015625f},
      {EaseType::OutExpo, 0.5f, 0.96875f},
      {EaseType::InCirc, 0.6f, 0.2f},
      {EaseType::InOutBack, 0.1f, -0.0375186f},
      {EaseType::InOutBack, 0.25f, -0.0996818f},
      {EaseType::InOutBack, 0.4f, 0.0899258f},
      {EaseType::InOutBack, 0.75f, 1.0996818f},
      {EaseType::InOutElastic, 0.25f, 0.0119694f},
      {EaseType::InOutElastic, 0.4f, -0.1174616f},
      {EaseType::InOutElastic, 0.6f, 1.1174616f},
      {EaseType::InOutElastic, 0.9f, 0.9996608f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(Ease::Evaluate(c.type, c.t), c.expected, 1e-5f) << NameOf(c.type) << " at " << c.t;
}

TEST(TweenEase, EveryCurveRunsFromZeroToOneAndInOutMeetsAtHalf) {
  // Relies on the enumerators running from 0 without gaps and on InOutBounce being the last; one
  // added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(EaseType::InOutBounce); ++i) {
    const auto type = static_cast<EaseType>(i);
    // Exact on purpose: a tween has to start and land precisely on its end values.
    EXPECT_EQ(Ease::Evaluate(type, 0), 0) << NameOf(type);
    EXPECT_EQ(Ease::Evaluate(type, 1), 1) << NameOf(type);
    EXPECT_EQ(Ease::Evaluate(type, -0.5f), 0) << NameOf(type);
    EXPECT_EQ(Ease::Evaluate(type, 1.5f), 1) << NameOf(type);
    if (NameOf(type).starts_with("InOut")) {
      EXPECT_NEAR(Ease::Evaluate(type, 0.5f), 0.5f, 1e-6f) << NameOf(type);
    }
  }
}

}  // namespace
