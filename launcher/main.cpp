// zonalume-launch: starts the clock in the user's own directory. On first use it creates the
// directory with a copy of the shipped zonalume.dat and a zonalume.ini that names the system's
// zone, never overwriting a file that exists; then it changes to the directory and runs the
// clock (installed beside it) with the arguments it was given. No shell is involved: the clock
// is started with execv.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "launcher/launch_options.h"
#include "launcher/system_zone_name.h"
#include "launcher/user_files.h"

// The shipped files' directory: relative to the launcher's own directory, or absolute.
#ifndef ZL_DATA_DIR
#define ZL_DATA_DIR "../share/zonalume"
#endif

namespace fs = std::filesystem;

namespace {

constexpr char kName[] = "zonalume-launch";

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: %s [-d DIR | --dir DIR] [--] [LETTERS...]\n"
               "Starts the clock in DIR (default $XDG_CONFIG_HOME/zonalume, else\n"
               "~/.config/zonalume), creating its zonalume.dat and zonalume.ini on first use.\n"
               "LETTERS go to the clock: c toggles the chime, s the seconds.\n",
               kName);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kName, message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const LaunchOptions options = ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", kName, options.error.c_str());
    PrintUsage(stderr);
    return 2;
  }
  if (options.help) {
    PrintUsage(stdout);
    return 0;
  }

  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return Fail("cannot find where the launcher is installed: " + ec.message());
  const fs::path programDir = self.parent_path();
  const fs::path program = programDir / "zonalume";
  const fs::path dataDir = fs::path(ZL_DATA_DIR).is_absolute()
                               ? fs::path(ZL_DATA_DIR)
                               : (programDir / ZL_DATA_DIR).lexically_normal();

  std::string directory;
  if (options.directory) {
    directory = *options.directory;
  } else if (auto dir = DefaultUserDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))) {
    directory = *dir;
  } else {
    return Fail("neither HOME nor XDG_CONFIG_HOME is set; name a directory with --dir");
  }
  // "c/../b" is b, whether c exists or not; only b is made, and the clock runs there.
  directory = NormalDirectory(directory);

  const std::string error =
      CreateUserFiles(directory, dataDir.string(), SystemZoneValue("/etc/localtime", "/etc/timezone"));
  // The clock itself says which file it misses; a file that could not be made is not fatal.
  if (!error.empty()) std::fprintf(stderr, "%s: %s\n", kName, error.c_str());

  if (::chdir(directory.c_str()) != 0) {
    return Fail("cannot change to " + directory + ": " + std::strerror(errno));
  }
  std::vector<char*> args;
  std::string programPath = program.string();
  args.push_back(programPath.data());
  std::vector<std::string> rest = options.programArguments;
  for (std::string& a : rest) args.push_back(a.data());
  args.push_back(nullptr);
  ::execv(programPath.c_str(), args.data());
  std::fprintf(stderr, "%s: cannot start %s: %s\n", kName, programPath.c_str(),
               std::strerror(errno));
  return 127;
}
