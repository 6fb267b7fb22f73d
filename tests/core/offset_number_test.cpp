#include "core/offset_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "tests/core/core_test_support.h"

namespace {

struct OffsetCase {
  const char* text;
  float expected;
};

class OffsetText : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetText, ReadsTheLeadingDecimalNumber) {
  const OffsetCase& c = GetParam();
  float got = ParseOffsetText(c.text);
  if (std::isinf(c.expected)) {
    EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
  } else {
    EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
    EXPECT_FALSE(std::isnan(got));
  }
}

constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, OffsetText,
    ::testing::Values(OffsetCase{"9.5", 9.5f}, OffsetCase{"-3.5", -3.5f}, OffsetCase{"5.75", 5.75f},
                      OffsetCase{"12.75", 12.75f}, OffsetCase{"+9", 9.0f},
                      // Leading blanks of every kind; the first other character ends the number.
                      OffsetCase{" \t\r\v\f-9.5", -9.5f}, OffsetCase{"9.5\r", 9.5f},
                      OffsetCase{"5,5", 5.0f}, OffsetCase{"1.2.3", 1.2f},
                      OffsetCase{"7 hours", 7.0f},
                      // No digits at all gives 0.
                      OffsetCase{"", 0.0f}, OffsetCase{"abc", 0.0f}, OffsetCase{".", 0.0f},
                      OffsetCase{"-", 0.0f}, OffsetCase{"--5", 0.0f}, OffsetCase{"+-5", 0.0f},
                      OffsetCase{"- 5", 0.0f}, OffsetCase{"e5", 0.0f}, OffsetCase{".5", 0.5f},
                      OffsetCase{"5.", 5.0f}, OffsetCase{"-.25", -0.25f},
                      // Exponents, and marks without exponent digits, which end the number.
                      OffsetCase{"1e1", 10.0f}, OffsetCase{"25E-1", 2.5f},
                      OffsetCase{"1e+1", 10.0f}, OffsetCase{"1e", 1.0f}, OffsetCase{"1e+", 1.0f},
                      OffsetCase{"1e-x", 1.0f}, OffsetCase{".5e1", 5.0f},
                      // Only decimal: what the C library would read as hex, infinity or NaN is not.
                      OffsetCase{"0x10", 0.0f}, OffsetCase{"inf", 0.0f},
                      OffsetCase{"-infinity", 0.0f}, OffsetCase{"nan", 0.0f},
                      OffsetCase{"NAN(123)", 0.0f},
                      // Beyond a float's range: infinity of the sign, or zero.
                      OffsetCase{"1e39", kInf}, OffsetCase{"-4e38", -kInf},
                      OffsetCase{"1e99999999999999999999", kInf}, OffsetCase{"1e-60", 0.0f},
                      OffsetCase{"1e-99999999999999999999", 0.0f}),
    [](const auto& i) { return CaseName(i.param.text, i.index); });

TEST(OffsetTextLong, ManyDigitsAreReadWithoutLosingThePoint) {
  EXPECT_EQ(ParseOffsetText("0." + std::string(5000, '0') + "55e5001"), 5.5f);
  EXPECT_EQ(ParseOffsetText(std::string(3000, '0') + "5.75"), 5.75f);
  EXPECT_EQ(ParseOffsetText("5" + std::string(3000, '0') + "e-3000"), 5.0f);
  EXPECT_EQ(ParseOffsetText("1" + std::string(3000, '0')), kInf);
}

// A line may be megabytes long: the point may sit millions of places from the digits, and the
// exponent brings them back.
TEST(OffsetTextLong, PointMillionsOfPlacesAwayIsStillExact) {
  EXPECT_EQ(ParseOffsetText("0." + std::string(2'000'000, '0') + "55e2000001"), 5.5f);
  EXPECT_EQ(ParseOffsetText("1" + std::string(1'100'000, '0') + "e-1100000"), 1.0f);
  EXPECT_EQ(ParseOffsetText("-0." + std::string(3'000'000, '0') + "975e3000001"), -9.75f);
  EXPECT_EQ(ParseOffsetText("0." + std::string(2'000'000, '0') + "5e1999999"), 0.05f);
}

TEST(OffsetTextLong, RoundsOnceToNearestEvenEvenWhenTheDecidingDigitIsFarOut) {
  // Exactly halfway between 1 and the next float: ties go to even, that is 1.
  const std::string halfway = "1.000000059604644775390625";
  const float next = std::nextafter(1.0f, 2.0f);
  EXPECT_EQ(ParseOffsetText(halfway), 1.0f);
  // A nonzero digit hundreds of places later tips it up; one below tips it down.
  EXPECT_EQ(ParseOffsetText(halfway + std::string(400, '0') + "1"), next);
  EXPECT_EQ(ParseOffsetText("1.000000059604644775390624" + std::string(400, '9')), 1.0f);
}

// Differential check against the C library on texts that are decimal numbers only, where
// both must agree on every bit.
TEST(OffsetTextLong, AgreesWithTheCLibraryOnDecimalText) {
  std::mt19937 random(20240601);
  // No "x": the C library would read "0x..." as hex, which the offset rule does not.
  const char alphabet[] = "0123456789.eE+- \t,:";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    int length = 1 + static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) text += alphabet[random() % (sizeof alphabet - 1)];
    float expected = std::strtof(text.c_str(), nullptr);
    float got = ParseOffsetText(text);
    if (std::isnan(expected)) continue;  // not reachable from these characters
    ASSERT_EQ(got, expected) << '"' << text << '"';
  }
}

TEST(OffsetTextLong, FedCharByCharLikeAStream) {
  OffsetNumberReader reader;
  for (char c : std::string("  -12.75e0:ignored")) reader.Feed(c);
  EXPECT_EQ(reader.Value(), -12.75f);
}

}  // namespace
