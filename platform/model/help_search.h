// Finding a help file: a name with a '/' is a path as given; a bare name is looked for,
// without regard to case, in each directory in turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::model {

// The entries of one directory looked at for a name that matches only without regard to case.
inline constexpr int kMaxHelpDirectoryEntries = 10000;

// The path of the file to show, or nothing when there is none. Only regular files count.
// When a directory holds several names that match, an exact match wins, else the first in
// byte order, so the choice does not depend on the order the directory lists them in. An
// exact name is found in any directory; one that matches only without regard to case is found
// among the first kMaxHelpDirectoryEntries entries the directory lists.
// `maxEntries` is for the tests.
std::optional<std::string> FindHelpFile(const std::string& name,
                                        const std::vector<std::string>& directories,
                                        int maxEntries = kMaxHelpDirectoryEntries);

// Where a bare name is looked for: the current directory, the program's directory, then
// the installed data directory (by default found relative to the program's directory, so
// that a moved install still finds it).
std::vector<std::string> HelpDirectories();

}  // namespace platform::model
