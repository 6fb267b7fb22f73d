// WinHelp: the bare name searched without regard to case, the current directory first; a
// missing file, or a viewer that cannot start, gives a message box; HELP_QUIT closes the viewer.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/model/help_search.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/scoped_temp_dir.h"

namespace platform_test {
namespace {

namespace fs = std::filesystem;
using platform::model::FindHelpFile;

// The result joins the directory as given with the name as spelled on disk, not as requested. A
// directory without the file, or one that does not exist, is passed over and the search goes on.
TEST(HelpSearchTest, BareNameIgnoresCaseAndTakesTheFirstDirectoryThatHasIt) {
  ScopedTempDir tmp;
  const std::string first = tmp.Make("first", "zonalume.hlp");
  const std::string second = tmp.Make("second", "ZONALUME.HLP");
  const std::string empty = tmp.Make("empty");
  EXPECT_EQ(FindHelpFile("ZONALUME.HLP", {first, second}), first + "/zonalume.hlp");
  EXPECT_EQ(FindHelpFile("ZONALUME.HLP", {empty, second}), second + "/ZONALUME.HLP");
  EXPECT_EQ(FindHelpFile("Zonalume.Hlp", {empty, first}), first + "/zonalume.hlp");
  EXPECT_EQ(FindHelpFile("WINHELP.HLP", {first, second}), std::nullopt);
  EXPECT_EQ(FindHelpFile("", {first}), std::nullopt);
  EXPECT_EQ(FindHelpFile("ZONALUME.HLP", {first + "/no-such-dir", first}), first + "/zonalume.hlp");
}

// Both spellings sit in one directory, which needs a file system that tells case apart. The exact
// spelling must win whichever entry a directory listing would give first.
TEST(HelpSearchTest, ExactNameWinsAndDirectoriesDoNotCount) {
  ScopedTempDir tmp;
  const std::string both = tmp.Make("both", "help.hlp");
  tmp.Make("both", "HELP.HLP");
  EXPECT_EQ(FindHelpFile("HELP.HLP", {both}), both + "/HELP.HLP");
  // This makes a directory whose name matches exactly, so only its type can rule it out.
  tmp.Make("dironly/help.hlp");
  EXPECT_EQ(FindHelpFile("help.hlp", {tmp.Make("dironly")}), std::nullopt);
}

// The exact name is looked up, never searched for; a match without regard to case is searched
// for among a bounded number of entries (none here).
TEST(HelpSearchTest, ExactNameIsFoundBeyondTheBoundOnEntriesSearched) {
  // With a bound of 0 the differently spelled file in lower cannot match, so the exact name in
  // upper is found although it comes second. A bound of 1 is enough for the single entry in lower.
  ScopedTempDir tmp;
  const std::string lower = tmp.Make("lower", "zonalume.hlp");
  const std::string upper = tmp.Make("upper", "ZONALUME.HLP");
  EXPECT_EQ(FindHelpFile("ZONALUME.HLP", {lower, upper}, 0), upper + "/ZONALUME.HLP");
  EXPECT_EQ(FindHelpFile("ZONALUME.HLP", {lower}, 1), lower + "/zonalume.hlp");
}

// A slash in the name turns off both the directory list and the loose matching: the right spelling
// is found with an empty list, and the wrong one fails even with its directory listed.
TEST(HelpSearchTest, NameWithSlashIsUsedAsGiven) {
  ScopedTempDir tmp;
  const std::string dir = tmp.Make("d", "Guide.hlp");
  EXPECT_EQ(FindHelpFile(dir + "/Guide.hlp", {}), dir + "/Guide.hlp");
  EXPECT_EQ(FindHelpFile(dir + "/guide.hlp", {dir}), std::nullopt);
}

// The second place is the directory of the running executable, read here through the Linux /proc
// link.
TEST(HelpSearchTest, CurrentDirectoryComesFirst) {
  const auto dirs = platform::model::HelpDirectories();
  ASSERT_EQ(dirs.size(), 3u);
  EXPECT_EQ(dirs[0], ".");
  EXPECT_EQ(dirs[1], fs::read_symlink("/proc/self/exe").parent_path().string());
}

class WinHelpTest : public PlatformTest {};

TEST_F(WinHelpTest, IndexShowsTheFileFoundInTheCurrentDirectory) {
  ScopedTempDir tmp;
  const std::string cwd = tmp.Make("cwd", "zonalume.hlp");
  // The search begins in ".", so changing directory is what makes the file findable. Declared
  // after tmp, this object is destroyed first, before the temporary directory's own cleanup.
  ScopedCurrentDir in(cwd);
  HWND hwnd = MakeWindow();
  EXPECT_TRUE(WinHelp(hwnd, "ZONALUME.HLP", HELP_INDEX, 0));
  ASSERT_EQ(driver.HelpShown().size(), 1u);
  EXPECT_EQ(driver.HelpShown()[0].requested, "ZONALUME.HLP");
  // The viewer gets the full path with the spelling on disk, while requested keeps the caller's
  // spelling.
  EXPECT_EQ(driver.HelpShown()[0].path, cwd + "/zonalume.hlp");
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(WinHelpTest, MissingFileGivesAMessageBoxNotACrash) {
  ScopedTempDir tmp;
  ScopedCurrentDir in(tmp.Make("empty"));
  HWND hwnd = MakeWindow();
  EXPECT_FALSE(WinHelp(hwnd, "NOSUCH.HLP", HELP_INDEX, 0));
  // A null name takes the same path as a missing file: FALSE and a message box, the second of the
  // two counted below.
  EXPECT_FALSE(WinHelp(hwnd, nullptr, HELP_INDEX, 0));
  EXPECT_TRUE(driver.HelpShown().empty());
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  const auto& box = driver.MessageBoxes()[0];
  EXPECT_EQ(box.text, "Cannot find the help file NOSUCH.HLP.");
  EXPECT_EQ(box.caption, "Help");
  EXPECT_EQ(box.icon, platform::MessageBoxIcon::kExclamation);
  EXPECT_EQ(box.owner, hwnd);
}

TEST_F(WinHelpTest, AViewerThatCannotStartGivesAMessageBox) {
  ScopedTempDir tmp;
  ScopedCurrentDir in(tmp.Make("cwd", "zonalume.hlp"));
  // The help file does exist here, so the one message box can only come from the viewer's failure
  // to start.
  driver.SetHelpViewerStarts(false);
  HWND hwnd = MakeWindow();
  EXPECT_FALSE(WinHelp(hwnd, "ZONALUME.HLP", HELP_INDEX, 0));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "Cannot start the help viewer.");
  EXPECT_EQ(driver.MessageBoxes()[0].owner, hwnd);
}

// HELP_QUIT hands the name to the driver unchanged and needs no window. A command that is not
// handled returns FALSE and shows nothing.
TEST_F(WinHelpTest, QuitClosesTheViewerOtherCommandsFail) {
  EXPECT_TRUE(WinHelp(0, "/opt/x/zonalume.hlp", HELP_QUIT, 0));
  EXPECT_EQ(driver.HelpClosed(), (std::vector<std::string>{"/opt/x/zonalume.hlp"}));
  EXPECT_FALSE(WinHelp(0, "zonalume.hlp", 0x0101, 0));
  EXPECT_TRUE(driver.HelpShown().empty());
}

}  // namespace
}  // namespace platform_test
