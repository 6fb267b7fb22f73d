// The launcher's command line: its own options, and the letters for the clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for. The launcher's options are -d DIR, --dir DIR, --dir=DIR,
// --place NAME, --place=NAME, -h/--help and --version, anywhere before "--". Every other
// argument goes to the clock unchanged: words ("cs", "/s"), and the clock's letters written as
// an option ("-s", "-cs"); everything after "--" goes to the clock too. Any other argument
// that starts with "-" is an unknown option, and an option's value may not be "--" or empty
// (a directory named "--" is written "./--" or "--dir=--").
struct LaunchOptions {
  std::optional<std::string> directory;  // the clock's own directory, when given
  std::optional<std::string> place;      // the place to show first, when given
  std::vector<std::string> programArguments;
  bool help = false;
  bool version = false;
  std::string error;  // not empty: the command line is wrong, and this says how
};

LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments);
