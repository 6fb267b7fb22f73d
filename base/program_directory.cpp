/*
 * Locates installed files by reading the executable's link, cutting off its last component and
 * joining a relative directory to the rest.
 */
#include "base/program_directory.h"

#include <unistd.h>

#include <filesystem>

namespace base {

std::string ProgramPath() {
  char path[4096];
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

std::string ProgramDirectory() {
  const std::string exe = ProgramPath();
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "" : exe.substr(0, slash);
}

std::string InstalledDirectory(const std::string& dir) {
  namespace fs = std::filesystem;
  const fs::path path{dir};
  if (path.is_absolute()) return dir;
  const std::string programDir = ProgramDirectory();
  if (programDir.empty()) return "";
  return (fs::path(programDir) / path).lexically_normal().string();
}

}  // namespace base
