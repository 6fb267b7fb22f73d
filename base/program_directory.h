// The running program's own file and directory, so that the files installed beside it
// (helpers, catalogues, data) are found wherever the install was put.
#pragma once

#include <string>

namespace base {

// The program's file, from /proc/self/exe; empty (errno saying why) when it cannot be read.
std::string ProgramPath();

// The directory of ProgramPath(); empty when that cannot be read.
std::string ProgramDirectory();

// An installed directory as the program finds it: `dir` itself when absolute, else `dir` from
// the program's directory, made normal ("bin/../share/x" is "share/x"); empty when the
// program's directory cannot be read.
std::string InstalledDirectory(const std::string& dir);

}  // namespace base
