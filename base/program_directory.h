// The directory the running program was started from, so that the files installed beside it
// (helpers, catalogues) are found wherever the install was put.
#pragma once

#include <string>

namespace base {

// From /proc/self/exe; empty when it cannot be read.
std::string ProgramDirectory();

}  // namespace base
