// The launcher's command line: its own options first, then everything for the clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for. The launcher's options are -d DIR, --dir DIR, --dir=DIR and
// -h/--help; the first other argument, and everything after it (or after "--"), is passed to
// the clock unchanged, so `zonalume-launch -s` starts the clock without seconds.
struct LaunchOptions {
  std::optional<std::string> directory;  // the clock's own directory, when given
  std::vector<std::string> programArguments;
  bool help = false;
  std::string error;  // not empty: the command line is wrong, and this says how
};

LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments);
