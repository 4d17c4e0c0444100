/*
 * Holds the engine's own reading and writing of floating-point numbers against std::from_chars and
 * std::to_chars, which serve as the reference. Reading must agree on the error as well as the
 * value, and writing must give text that is as short and reads back to the same number.
 */
#include "engine/core/ParseNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The C-library reading used where from_chars lacks floating point must answer as from_chars
// does on the same text.
TEST(ParseNumberTest, FloatingFallbackAgreesWithFromChars) {
  const std::string longNumber = "1." + std::string(80, '5');
  for (const std::string text :
       {"0",      "-2.5", "1e3",  "3.25E-2", ".5",  "5.",  "1e400",
        "-1e400", "inf",  "-nan", "",        " 1",  "+1",  "1 ",
        "0x10",   "1e",   "--1",  "1.2.3",   "abc", "1,5", longNumber.c_str()}) {
    SCOPED_TRACE("'" + text + "'");
    double expected = 7, actual = 7;
    const auto [stop, fromChars] =
        std::from_chars(text.data(), text.data() + text.size(), expected);
    // from_chars accepts a valid beginning and reports where it stopped: for "1.2.3" it reads 1.2
    // and stops at the second point. The engine's function must use up the whole text, so leftover
    // characters count as invalid here.
    const std::errc want = fromChars == std::errc() && stop != text.data() + text.size()
                               ? std::errc::invalid_argument
                               : fromChars;
    EXPECT_EQ(engine::ParseFloatingNumber(text, actual), want);
    // A NaN is unequal even to itself, so for "-nan" only the error code is compared.
    if (want == std::errc() && !std::isnan(expected)) {
      EXPECT_EQ(actual, expected);
    }
  }
}

TEST(ParseNumberTest, FloatingFallbackKeepsTheValueOnFailureAndReadsFloats) {
  float value = 4;
  // 1e60 fits a double but not a float, whose largest value is about 3.4e38, so the range must be
  // checked for the type asked for.
  EXPECT_EQ(engine::ParseFloatingNumber("1e60", value), std::errc::result_out_of_range);
  EXPECT_EQ(engine::ParseFloatingNumber("x", value), std::errc::invalid_argument);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(engine::ParseFloatingNumber("0.1", value), std::errc());
  EXPECT_EQ(value, 0.1f);
}

TEST(ParseNumberTest, FloatingFormatFallbackWritesTheShortestTextThatReadsBack) {
  for (const float value : {0.0f, 7.0f, -0.5f, 0.1f, 1.0f / 3.0f, 1e20f, 3.4e38f, 1e-40f}) {
    SCOPED_TRACE(value);
    char expected[32], actual[32];
    const std::string_view want(expected, std::to_chars(expected, expected + 32, value).ptr);
    const std::string_view text = engine::FormatFloatingNumber(value, actual);
    float back = 0;
    EXPECT_EQ(engine::ParseFloatingNumber(text, back), std::errc());
    EXPECT_EQ(back, value);
    // Only the lengths are compared, so other digits of the same length are accepted as long as
    // they read back exactly.
    EXPECT_EQ(text.size(), want.size());
  }
}

}  // namespace
