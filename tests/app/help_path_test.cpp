// The help path: the program's directory plus "zonalume.hlp", or "?" when that does not fit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/shell.h"

namespace {

struct HelpPathCase {
  const char* name;
  std::string program;
  std::string expected;
};
void PrintTo(const HelpPathCase& c, std::ostream* os) {
  *os << c.name;
}

class HelpPathTest : public ::testing::TestWithParam<HelpPathCase> {};

TEST_P(HelpPathTest, ReplacesTheProgramName) {
  char buffer[kHelpPathSize] = {};
  const HelpPathCase& c = GetParam();
  // std::string::copy adds no terminator. A program path shorter than the zeroed buffer keeps a
  // NUL after it, which the function under test needs to find its end.
  ASSERT_LT(c.program.size(), sizeof buffer);
  c.program.copy(buffer, c.program.size());

  ReplaceProgramNameWithHelpFile(buffer);

  EXPECT_EQ(std::string(buffer), c.expected);
}

// A directory part of `length` characters, "/" included.
std::string Dir(std::size_t length) {
  // Both slashes count, so length must be at least 2: Dir(115) is 113 letters between two slashes.
  return "/" + std::string(length - 2, 'd') + "/";
}

// Without a "/" there is no directory to cut back to, so the name is expected after the whole
// text. With 116 characters the result would need 116 + 12 = 128 and a terminator, one more than
// the buffer holds, hence the "?".
INSTANTIATE_TEST_SUITE_P(
    Paths, HelpPathTest,
    ::testing::Values(HelpPathCase{"Ordinary", "/usr/bin/zonalume", "/usr/bin/zonalume.hlp"},
                      HelpPathCase{"AtTheRoot", "/zonalume", "/zonalume.hlp"},
                      HelpPathCase{"NoSeparator", "zonalume", "zonalumezonalume.hlp"},
                      HelpPathCase{"BackslashIsNoSeparator", "/a\\b", "/zonalume.hlp"},
                      HelpPathCase{"Empty", "", "zonalume.hlp"},
                      // 115 + 12 = 127 characters, the most that fits.
                      HelpPathCase{"DirectoryOf115Fits", Dir(115) + "zl",
                                   Dir(115) + "zonalume.hlp"},
                      HelpPathCase{"DirectoryOf116DoesNot", Dir(116) + "zl", Dir(116) + "?"},
                      HelpPathCase{"FullBufferWithoutSeparator", std::string(127, 'x'),
                                   std::string(126, 'x') + "?"}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
