#include "platform/drivers/fltk/helper_path.h"

#include <filesystem>

#include "base/program_directory.h"

namespace platform::fltk {

std::string HelperPath(const char* name, bool (*usable)(const std::string& path)) {
  namespace fs = std::filesystem;
  const std::string programDir = base::ProgramDirectory();
  if (programDir.empty()) return {};
  const fs::path dir{programDir};
  if (const std::string beside = (dir / name).string(); usable(beside)) return beside;
  const fs::path helpers{ZL_HELPER_DIR};
  const std::string installed =
      ((helpers.is_absolute() ? helpers : dir / helpers) / name).lexically_normal().string();
  return usable(installed) ? installed : std::string();
}

}  // namespace platform::fltk
