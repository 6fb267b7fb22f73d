#include "launcher/user_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/launcher/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(UserDirectory, XdgConfigHomeThenHome) {
  EXPECT_EQ(DefaultUserDirectory("/x/conf", "/home/u"), "/x/conf/zonalume");
  EXPECT_EQ(DefaultUserDirectory(nullptr, "/home/u"), "/home/u/.config/zonalume");
  EXPECT_EQ(DefaultUserDirectory("", "/home/u"), "/home/u/.config/zonalume");
  // A relative XDG_CONFIG_HOME is not valid and is ignored.
  EXPECT_EQ(DefaultUserDirectory("conf", "/home/u"), "/home/u/.config/zonalume");
  EXPECT_EQ(DefaultUserDirectory(nullptr, nullptr), std::nullopt);
  EXPECT_EQ(DefaultUserDirectory(nullptr, ""), std::nullopt);
}

TEST(SettingsWithZone, ReplacesTheSecondLineOnly) {
  EXPECT_EQ(SettingsWithZone("head\nTZ=EST5EDT\ntail\n", ":Europe/Berlin"),
            "head\nTZ=:Europe/Berlin\ntail\n");
  // The second line as the clock reads it: runs of line feeds are one separator.
  EXPECT_EQ(SettingsWithZone("\n\nhead\n\nTZ=EST5EDT", "JST-9"), "\n\nhead\n\nTZ=JST-9");
  EXPECT_EQ(SettingsWithZone("head\r\nTZ=EST5EDT\r\n", ":UTC"), "head\r\nTZ=:UTC\r\n");
  EXPECT_EQ(SettingsWithZone("only one line\n", ":UTC"), "only one line\n");
}

class UserFiles : public ::testing::Test {
 protected:
  TempDir dir_;
  const fs::path root_ = dir_.path();
  const std::string shipped_ = ZL_SHIPPED_DATA;
};

TEST_F(UserFiles, FirstUseCopiesTheDataAndNamesTheZone) {
  // Parents are made too, and odd characters in the path are only characters.
  const fs::path dir = root_ / "a b" / "-- $HOME \"'*" / "zonalume";
  ASSERT_EQ(CreateUserFiles(dir.string(), shipped_, ":Asia/Kolkata"), "");
  EXPECT_EQ(Read(dir / "zonalume.dat"), Read(fs::path(shipped_) / "zonalume.dat"));
  EXPECT_EQ(Read(dir / "zonalume.ini"),
            SettingsWithZone(Read(fs::path(shipped_) / "zonalume.ini"), ":Asia/Kolkata"));
  EXPECT_NE(Read(dir / "zonalume.ini").find("\nTZ=:Asia/Kolkata\n"), std::string::npos);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(UserFiles, WithoutAZoneTheShippedSettingsAreCopied) {
  ASSERT_EQ(CreateUserFiles(root_.string(), shipped_, std::nullopt), "");
  EXPECT_EQ(Read(root_ / "zonalume.ini"), Read(fs::path(shipped_) / "zonalume.ini"));
}

TEST_F(UserFiles, AFileThatExistsIsNeverOverwritten) {
  std::ofstream(root_ / "zonalume.dat") << "Home:1\n";
  fs::create_symlink("/nonexistent/target", root_ / "zonalume.ini");  // even a dangling link
  ASSERT_EQ(CreateUserFiles(root_.string(), shipped_, ":UTC"), "");
  EXPECT_EQ(Read(root_ / "zonalume.dat"), "Home:1\n");
  EXPECT_TRUE(fs::is_symlink(root_ / "zonalume.ini"));

  fs::remove(root_ / "zonalume.ini");
  ASSERT_EQ(CreateUserFiles(root_.string(), shipped_, ":UTC"), "");
  EXPECT_EQ(Read(root_ / "zonalume.dat"), "Home:1\n");  // the missing one is made alone
  EXPECT_NE(Read(root_ / "zonalume.ini").find("\nTZ=:UTC\n"), std::string::npos);
}

// Only the directories of the normalised path are made: "c/../nowhere/../b" makes b alone.
TEST_F(UserFiles, TheNormalisedDirectoryIsMade) {
  EXPECT_EQ(NormalDirectory("c/../nowhere/../b"), "b");
  EXPECT_EQ(NormalDirectory("/x/./y/../z"), "/x/z");
  const std::string dir = (root_ / "c/../nowhere/../b").string();
  ASSERT_EQ(CreateUserFiles(dir, shipped_, ":UTC"), "");
  EXPECT_TRUE(fs::exists(root_ / "b" / "zonalume.dat"));
  EXPECT_FALSE(fs::exists(root_ / "c"));
  EXPECT_FALSE(fs::exists(root_ / "nowhere"));
}

// The message names why the directory could not be made. Root writes anywhere, so as root the
// attempt runs in a child process that has given up its privileges (to "nobody").
TEST_F(UserFiles, AReadOnlyParentIsReportedAsSuch) {
  const fs::path parent = root_ / "read-only";
  fs::create_directory(parent);
  fs::permissions(root_, fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(parent, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const std::string dir = (parent / "zonalume").string();
  auto deniedIsSaid = [&] {
    const std::string error = CreateUserFiles(dir, shipped_, std::nullopt);
    return error == "cannot make the directory " + dir + ": Permission denied";
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(deniedIsSaid()) << CreateUserFiles(dir, shipped_, std::nullopt);
    return;
  }
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(deniedIsSaid() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another message; 2: could not drop root";
}

TEST_F(UserFiles, ProblemsAreReported) {
  std::ofstream(root_ / "plain") << "x";
  EXPECT_NE(CreateUserFiles((root_ / "plain").string(), shipped_, std::nullopt), "");
  EXPECT_NE(CreateUserFiles((root_ / "d").string(), (root_ / "no-data").string(), std::nullopt),
            "");
}

}  // namespace
