/*
 * Tries two directories in a fixed order and returns the first path that the caller's check
 * accepts.
 */
#include "platform/drivers/fltk/helper_path.h"

#include <filesystem>

#include "base/program_directory.h"

namespace platform::fltk {

std::string HelperPath(const char* name, bool (*usable)(const std::string& path)) {
  namespace fs = std::filesystem;
  const std::string programDir = base::ProgramDirectory();
  // An unknown program directory ends the search at once; the installed directory is not tried
  // either.
  if (programDir.empty()) return {};
  if (const std::string beside = (fs::path(programDir) / name).string(); usable(beside)) {
    return beside;
  }
  const std::string installed =
      (fs::path(base::InstalledDirectory(ZL_HELPER_DIR)) / name).lexically_normal().string();
  return usable(installed) ? installed : std::string();
}

}  // namespace platform::fltk
