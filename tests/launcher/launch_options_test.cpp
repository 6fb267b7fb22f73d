#include "launcher/launch_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

struct OptionsCase {
  Args arguments;
  std::optional<std::string> directory;
  Args programArguments;
  bool help;
  bool error;
};

TEST(LaunchOptions, Table) {
  const OptionsCase cases[] = {
      {{}, std::nullopt, {}, false, false},
      {{"cs"}, std::nullopt, {"cs"}, false, false},
      // The clock's own "-s" is not a launcher option: it and all after it go to the clock.
      {{"-s", "-d", "x"}, std::nullopt, {"-s", "-d", "x"}, false, false},
      {{"-d", "/tmp/a b", "s"}, "/tmp/a b", {"s"}, false, false},
      {{"--dir", "clocks/tokyo"}, "clocks/tokyo", {}, false, false},
      {{"--dir=--odd $dir"}, "--odd $dir", {}, false, false},
      // "--" ends the options; a directory may start with "-" or be "--".
      {{"-d", "--", "--", "-d"}, "--", {"-d"}, false, false},
      {{"--", "--dir", "x"}, std::nullopt, {"--dir", "x"}, false, false},
      {{"-d", "a", "-d", "b"}, "b", {}, false, false},
      {{"--help"}, std::nullopt, {}, true, false},
      {{"-d"}, std::nullopt, {}, false, true},
      {{"--dir="}, std::nullopt, {}, false, true},
  };
  for (const OptionsCase& c : cases) {
    std::string label;
    for (const std::string& a : c.arguments) label += "[" + a + "]";
    const LaunchOptions o = ParseLaunchOptions(c.arguments);
    EXPECT_EQ(!o.error.empty(), c.error) << label << ": " << o.error;
    if (c.error) continue;
    EXPECT_EQ(o.directory, c.directory) << label;
    EXPECT_EQ(o.programArguments, c.programArguments) << label;
    EXPECT_EQ(o.help, c.help) << label;
  }
}

}  // namespace
