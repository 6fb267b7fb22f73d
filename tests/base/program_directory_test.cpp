#include "base/program_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program's file and directory as the C++ library reads /proc/self/exe, and an installed
// directory: an absolute one as it is, a relative one from the program's directory.
TEST(ProgramDirectory, InstalledDirectoriesAreFoundFromTheProgramsOwn) {
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  const fs::path dir = exe.parent_path();
  EXPECT_EQ(base::ProgramPath(), exe.string());
  EXPECT_EQ(base::ProgramDirectory(), dir.string());
  struct Case {
    const char* installed;
    std::string found;
  };
  const Case cases[] = {
      {"/usr/share/zonalume", "/usr/share/zonalume"},
      {"../share/zonalume", (dir.parent_path() / "share/zonalume").string()},
      {"helpers/../locale", (dir / "locale").string()},
      {"libexec", (dir / "libexec").string()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::InstalledDirectory(c.installed), c.found) << c.installed;
  }
}

}  // namespace
