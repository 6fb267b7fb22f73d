/*
 * Checks ParseLaunchOptions against a table: a row holds an argument list and the result expected
 * from it. One loop parses each row's arguments afresh and compares the outcome field by field, so
 * rows share no state and their order does not matter. Rows that expect an error are checked for
 * that alone.
 */
#include "launcher/launch_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

struct OptionsCase {
  Args arguments;
  // Empty means the option was not given; a given but empty value is an error instead. When
  // repeated, the last one wins: "-d a -d b" gives "b".
  std::optional<std::string> directory;
  std::optional<std::string> place;
  // What is left for the clock, in its original order: "-s -d x" leaves "-s", as "-d" takes "x".
  // The "--" that ends the launcher's options is dropped.
  Args programArguments;
  bool help;
  bool version;
  // Whether a message is expected; its wording is not compared.
  bool error;
};

TEST(LaunchOptions, Table) {
  const std::nullopt_t none = std::nullopt;
  const OptionsCase cases[] = {
      {{}, none, none, {}, false, false, false},
      {{"cs"}, none, none, {"cs"}, false, false, false},
      // The clock's letters written as options go to the clock; the launcher's own options
      // are taken wherever they stand before "--".
      {{"-s", "-d", "x"}, "x", none, {"-s"}, false, false, false},
      {{"-cs", "/s", "s"}, none, none, {"-cs", "/s", "s"}, false, false, false},
      {{"-d", "/tmp/a b", "s"}, "/tmp/a b", none, {"s"}, false, false, false},
      {{"--dir", "clocks/tokyo"}, "clocks/tokyo", none, {}, false, false, false},
      {{"--dir=--odd $dir"}, "--odd $dir", none, {}, false, false, false},
      {{"--dir=--"}, "--", none, {}, false, false, false},
      {{"--", "--dir", "x", "--bogus"}, none, none, {"--dir", "x", "--bogus"}, false, false, false},
      {{"-d", "a", "-d", "b"}, "b", none, {}, false, false, false},
      {{"--place", "New York", "c"}, none, "New York", {"c"}, false, false, false},
      {{"--place=auckland", "--dir", "d"}, "d", "auckland", {}, false, false, false},
      {{"--help"}, none, none, {}, true, false, false},
      {{"-h"}, none, none, {}, true, false, false},
      {{"--version"}, none, none, {}, false, true, false},
      // Unknown options, and options without their value ("--" is none).
      {{"--bogus"}, none, none, {}, false, false, true},
      {{"s", "--bogus"}, none, none, {}, false, false, true},
      {{"-x"}, none, none, {}, false, false, true},
      {{"-S"}, none, none, {}, false, false, true},
      {{"--dirx"}, none, none, {}, false, false, true},
      {{"--help=x"}, none, none, {}, false, false, true},
      {{"-d"}, none, none, {}, false, false, true},
      {{"-d", "--", "s"}, none, none, {}, false, false, true},
      {{"--place", "--"}, none, none, {}, false, false, true},
      {{"--place"}, none, none, {}, false, false, true},
      {{"--place="}, none, none, {}, false, false, true},
      {{"--dir="}, none, none, {}, false, false, true},
      {{"--dir", ""}, none, none, {}, false, false, true},
  };
  for (const OptionsCase& c : cases) {
    std::string label;
    // Brackets keep argument boundaries visible: {"--dir", ""} prints as [--dir][], unlike
    // {"--dir"}.
    for (const std::string& a : c.arguments) label += "[" + a + "]";
    const LaunchOptions o = ParseLaunchOptions(c.arguments);
    EXPECT_EQ(!o.error.empty(), c.error) << label << ": " << o.error;
    // After an error the other fields are left unchecked, so the row's remaining values are only
    // fillers.
    if (c.error) continue;
    EXPECT_EQ(o.directory, c.directory) << label;
    EXPECT_EQ(o.place, c.place) << label;
    EXPECT_EQ(o.programArguments, c.programArguments) << label;
    EXPECT_EQ(o.help, c.help) << label;
    EXPECT_EQ(o.version, c.version) << label;
  }
}

}  // namespace
