// Where the driver finds a helper of the program (the help viewer, the text module): beside the
// program, as the build tree has them, else in the directory they are installed in.
#pragma once

#include <string>

namespace platform::fltk {

// The path of the helper `name` that `usable` accepts, beside the program first; empty when
// neither is.
std::string HelperPath(const char* name, bool (*usable)(const std::string& path));

}  // namespace platform::fltk
