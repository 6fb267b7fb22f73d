// zonalume-launch: starts the clock in the user's own directory. On first use it creates the
// directory with a copy of the shipped zonalume.dat (the place of the system's zone, or the
// one --place names, first) and a zonalume.ini that follows the system's zone, never
// overwriting a file that exists; in a directory that has its zonalume.dat, --place moves that
// place to the top. Then it changes to the directory and runs the clock (installed beside it)
// with the clock's letters. No shell is involved: the clock is started with execv.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/program_directory.h"
#include "base/standard_fds.h"
#include "base/translation.h"
#include "core/location_parser.h"
#include "launcher/launch_options.h"
#include "launcher/place_order.h"
#include "launcher/system_zone_name.h"
#include "launcher/user_files.h"

// The shipped files' directory: relative to the launcher's own directory, or absolute.
#ifndef ZL_DATA_DIR
#define ZL_DATA_DIR "../share/zonalume"
#endif
#ifndef ZL_VERSION
#define ZL_VERSION "unknown"
#endif

namespace fs = std::filesystem;

namespace {

constexpr char kName[] = "zonalume-launch";

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               base::Translate(
                   "usage: %s [-d DIR | --dir DIR] [--place NAME] [--] [LETTERS...]\n"
                   "       %s --help | --version\n"
                   "Starts the clock in DIR (default $XDG_CONFIG_HOME/zonalume, else\n"
                   "~/.config/zonalume), creating its zonalume.dat and zonalume.ini on first use.\n"
                   "--place NAME shows that place first: it becomes the first line of DIR's\n"
                   "zonalume.dat (NAME exactly, or the one place that matches without case).\n"
                   "LETTERS go to the clock: c toggles the chime, s the seconds (also -c, -s).\n"),
               kName, kName);
}

// One line on standard error, "zonalume-launch: " and `format` in the user's language with
// `args` filled in; status 1. The catalogue template takes Fail's texts (po/CMakeLists.txt).
template <typename... Args>
int Fail(const char* format, const Args&... args) {
  std::fprintf(stderr, "%s: ", kName);
  if constexpr (sizeof...(args) == 0) {
    std::fputs(base::Translate(format), stderr);
  } else {
    std::fprintf(stderr, base::Translate(format), args...);
  }
  std::fputc('\n', stderr);
  return 1;
}

}  // namespace

#ifndef ZL_LOCALE_DIR
#define ZL_LOCALE_DIR "../share/locale"
#endif

int main(int argc, char** argv) {
  // Before any file the launcher makes (a new zonalume.dat) could take standard error's number.
  base::OpenMissingStandardFds();
  base::StartTranslation(ZL_LOCALE_DIR);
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
  if (options.version) {
    std::printf("%s %s\n", kName, ZL_VERSION);
    return 0;
  }

  const std::string self = base::ProgramPath();
  if (self.empty()) {
    return Fail("cannot find where the launcher is installed: %s", std::strerror(errno));
  }
  const fs::path programDir = fs::path(self).parent_path();
  const fs::path program = programDir / "zonalume";
  const fs::path dataDir = base::InstalledDirectory(ZL_DATA_DIR);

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

  // The place to put first: the one --place names, else on first use the system zone's. A
  // name that finds no place stops the launcher before anything is made or changed.
  const fs::path data = fs::path(directory) / "zonalume.dat";
  std::error_code ignored;
  const bool firstUse = !fs::exists(fs::symlink_status(data, ignored));
  int firstPlace = -1;
  if (firstUse) {
    static LocationTable shipped;  // large: kept off the stack
    const std::optional<std::string> text = ReadShippedFile(dataDir.string(), "zonalume.dat");
    if (text) ParseLocationText(*text, shipped);
    if (options.place) {
      const std::string file = (dataDir / "zonalume.dat").string();
      if (!text) return Fail("cannot read the shipped file %s", file.c_str());
      const PlaceSearch search = FindPlace(shipped, *options.place);
      if (search.record < 0) {
        std::fprintf(stderr, "%s: %s", kName,
                     PlaceNotFoundMessage(*options.place, search, file).c_str());
        return 2;
      }
      firstPlace = search.record;
    } else if (text) {
      firstPlace = FindPlaceOfSystemZone(shipped, "/etc/localtime", "/etc/timezone");
    }
  } else if (options.place) {
    const PlaceMove move = MovePlaceFirst(data.string(), *options.place);
    if (move.status != 0) {
      std::fprintf(stderr, "%s: %s", kName, move.message.c_str());
      return move.status;
    }
  }

  // A $XDG_CONFIG_HOME (or ~/.config) made here is the user's alone.
  if (!options.directory) {
    const std::string configHome = fs::path(directory).parent_path().string();
    if (const std::string error = MakePrivateDirectory(configHome); !error.empty()) {
      std::fprintf(stderr, "%s: %s\n", kName, error.c_str());
    }
  }
  const std::string error =
      CreateUserFiles(directory, dataDir.string(),
                      SettingsZoneValue("/etc/localtime", "/etc/timezone"), firstPlace);
  // The clock itself says which file it misses; a file that could not be made is not fatal.
  if (!error.empty()) std::fprintf(stderr, "%s: %s\n", kName, error.c_str());

  if (::chdir(directory.c_str()) != 0) {
    return Fail("cannot change to %s: %s", directory.c_str(), std::strerror(errno));
  }
  std::vector<char*> args;
  std::string programPath = program.string();
  args.push_back(programPath.data());
  std::vector<std::string> rest = options.programArguments;
  for (std::string& a : rest) args.push_back(a.data());
  args.push_back(nullptr);
  ::execv(programPath.c_str(), args.data());
  Fail("cannot start %s: %s", programPath.c_str(), std::strerror(errno));
  return 127;
}
