#include "launcher/user_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "launcher/place_order.h"
#include "tests/support/scoped_temp_dir.h"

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
  ScopedTempDir dir_;
  const fs::path root_ = dir_.path();
  const std::string shipped_ = ZL_SHIPPED_DATA;
};

TEST_F(UserFiles, FirstUseCopiesTheDataAndNamesTheZone) {
  // Parents are made too, and odd characters in the path are only characters.
  const fs::path dir = root_ / "a b" / "-- $HOME \"'*" / "zonalume";
  ASSERT_EQ(CreateUserFiles(dir.string(), shipped_, ":Asia/Kolkata"), "");
  EXPECT_EQ(Read(dir / "zonalume.dat"), Read(fs::path(shipped_) / "zonalume.dat"));
  EXPECT_EQ(Read(dir / "zonalume.ini"),
            UserSettings(Read(fs::path(shipped_) / "zonalume.ini"), ":Asia/Kolkata"));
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

// On first use the place to show first is the first line of the copy; the rest keep their order.
TEST_F(UserFiles, FirstUsePutsTheChosenPlaceFirst) {
  const std::string shipped = Read(fs::path(shipped_) / "zonalume.dat");
  ASSERT_EQ(CreateUserFiles(root_.string(), shipped_, ":", 19), "");
  const std::string copy = Read(root_ / "zonalume.dat");
  EXPECT_EQ(copy.substr(0, copy.find('\n')), "Auckland:12:Pacific/Auckland");
  EXPECT_EQ(copy.size(), shipped.size());
  EXPECT_EQ(WithPlaceFirst(shipped, 19), copy);
  // The settings say how to pin a zone, and follow the system's.
  const std::string ini = Read(root_ / "zonalume.ini");
  EXPECT_EQ(ini.substr(0, ini.find('\n')), kUserSettingsFirstLine);
  EXPECT_NE(ini.find("\nTZ=:\n"), std::string::npos);
}

TEST_F(UserFiles, APrivateConfigDirectoryIsMadeOnlyWhenMissing) {
  ::umask(022);
  const fs::path config = root_ / "home" / ".config";
  ASSERT_EQ(MakePrivateDirectory(config.string()), "");
  EXPECT_EQ(fs::status(config).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(root_ / "home").permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(config, fs::perms::all);  // an existing one is left as it is
  ASSERT_EQ(MakePrivateDirectory(config.string()), "");
  EXPECT_EQ(fs::status(config).permissions() & fs::perms::all, fs::perms::all);
}

// --place in a directory that has its list: the place's line goes to the top through a
// temporary file renamed over the list (its mode kept); a name that finds nothing, a link and
// anything but a regular file are left alone.
TEST_F(UserFiles, PlaceMovesToTheTopOfAnExistingList) {
  const fs::path list = root_ / "zonalume.dat";
  std::ofstream(list) << "Home:2\nTokyo:9:Asia/Tokyo\nParis:1\nparis:1\n";
  fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(MovePlaceFirst(list.string(), "tokyo").status, 0);
  EXPECT_EQ(Read(list), "Tokyo:9:Asia/Tokyo\nHome:2\nParis:1\nparis:1\n");
  EXPECT_EQ(fs::status(list).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);

  const PlaceMove ambiguous = MovePlaceFirst(list.string(), "PARIS");
  EXPECT_EQ(ambiguous.status, 2);
  EXPECT_NE(ambiguous.message.find("several places"), std::string::npos);
  const PlaceMove unknown = MovePlaceFirst(list.string(), "Tokio");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.message.find("close matches:\n  Tokyo\n"), std::string::npos);
  EXPECT_EQ(Read(list), "Tokyo:9:Asia/Tokyo\nHome:2\nParis:1\nparis:1\n");

  const fs::path link = root_ / "link.dat";
  fs::create_symlink(list, link);
  EXPECT_EQ(MovePlaceFirst(link.string(), "Home").status, 1);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(MovePlaceFirst(root_.string(), "Home").status, 1);  // a directory
  const fs::path fifo = root_ / "fifo.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(MovePlaceFirst(fifo.string(), "Home").status, 1);
  EXPECT_EQ(Read(list), "Tokyo:9:Asia/Tokyo\nHome:2\nParis:1\nparis:1\n");
}

}  // namespace
