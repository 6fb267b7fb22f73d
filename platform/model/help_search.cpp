#include "platform/model/help_search.h"

#include <filesystem>
#include <system_error>

#include "base/ascii.h"
#include "base/program_directory.h"
#include "platform/model/model_state.h"

// The installed data directory: relative to the program's directory, or absolute.
#ifndef ZL_DATA_DIR
#define ZL_DATA_DIR "../share/zonalume"
#endif

namespace platform::model {
namespace fs = std::filesystem;

namespace {

bool IsRegularFile(const fs::path& p) {
  // The error_code overload gives false for a missing path instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::optional<std::string> FindHelpFile(const std::string& name,
                                        const std::vector<std::string>& directories,
                                        int maxEntries) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    if (IsRegularFile(name)) return name;
    return std::nullopt;
  }
  const std::string wanted = base::AsciiLowered(name);
  for (const std::string& dir : directories) {
    const fs::path base = dir.empty() ? fs::path(".") : fs::path(dir);
    // The exact name first: one lookup, however large the directory.
    if (IsRegularFile(base / name)) return (base / name).string();
    std::error_code ec;
    fs::directory_iterator it(base, ec);
    std::optional<fs::path> best;
    // A bounded number of entries: a directory of millions would keep the clock from its tick.
    for (int seen = 0; !ec && it != fs::directory_iterator() && seen < maxEntries;
         it.increment(ec), ++seen) {
      const std::string found = it->path().filename().string();
      if (base::AsciiLowered(found) != wanted || !IsRegularFile(it->path())) continue;
      if (!best || found < best->filename().string()) best = it->path();
    }
    if (best) return best->string();
  }
  return std::nullopt;
}

std::vector<std::string> HelpDirectories() {
  std::vector<std::string> dirs{"."};
  if (std::string programDir = base::ProgramDirectory(); !programDir.empty()) {
    dirs.push_back(std::move(programDir));
  }
  if (std::string dataDir = base::InstalledDirectory(ZL_DATA_DIR); !dataDir.empty()) {
    dirs.push_back(std::move(dataDir));
  }
  return dirs;
}

}  // namespace platform::model
