#include "base/ascii.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Every byte classed and folded as the C library does in the C locale (the tests run in it),
// and a whole text folded byte by byte, the bytes above ASCII as they are.
TEST(AsciiAgainstLibc, EveryByteIsClassedAndFoldedAsTheCLocaleDoes) {
  std::string all;
  std::string folded;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    all += c;
    folded += static_cast<char>(std::tolower(b));
    SCOPED_TRACE(b);
    EXPECT_EQ(base::IsAsciiDigit(c), std::isdigit(b) != 0);
    EXPECT_EQ(base::IsAsciiLetter(c), std::isalpha(b) != 0);
    EXPECT_EQ(base::IsAsciiSpace(c), std::isspace(b) != 0);
    EXPECT_EQ(static_cast<unsigned char>(base::AsciiLower(c)), std::tolower(b));
  }
  EXPECT_EQ(base::AsciiLowered(all), folded);
}

}  // namespace
