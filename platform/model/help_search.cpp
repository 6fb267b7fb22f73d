/*
 * Turns a help file name into the path of a regular file, and supplies the directories a bare name
 * is tried in. The search takes the directories in the caller's order and returns from the first
 * one holding a match, so an inexact match there beats an exact one further on. Nothing is cached,
 * so a call sees the disk as it is then.
 */
#include "platform/model/help_search.h"

#include <filesystem>
#include <system_error>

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
                                        const std::vector<std::string>& directories) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    if (IsRegularFile(name)) return name;
    return std::nullopt;
  }
  const std::string wanted = Lower(name);
  for (const std::string& dir : directories) {
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? "." : dir, ec);
    // A directory that cannot be opened is passed over so that later ones still get their turn.
    if (ec) continue;
    std::optional<fs::path> best;
    for (const fs::directory_entry& entry : it) {
      const std::string found = entry.path().filename().string();
      if (Lower(found) != wanted || !IsRegularFile(entry.path())) continue;
      if (found == name) {
        best = entry.path();
        break;
      }
      if (!best || found < best->filename().string()) best = entry.path();
    }
    if (best) return best->string();
  }
  return std::nullopt;
}

std::vector<std::string> HelpDirectories() {
  std::vector<std::string> dirs{"."};
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  const bool haveProgramDir = !ec && exe.has_parent_path();
  if (haveProgramDir) dirs.push_back(exe.parent_path().string());
  const fs::path dataDir{ZL_DATA_DIR};
  if (dataDir.is_absolute()) {
    dirs.push_back(dataDir.string());
  } else if (haveProgramDir) {
    // From /opt/app/bin the default gives /opt/app/share/zonalume; the ".." is removed from the
    // text alone, without following links.
    dirs.push_back((exe.parent_path() / dataDir).lexically_normal().string());
  }
  return dirs;
}

}  // namespace platform::model
