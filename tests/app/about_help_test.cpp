// The About box (OK, Enter and Close close it, Escape does not), the help commands, and the
// quit request for help when the window is destroyed.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/clock_state.h"
#include "platform/api/win_api.h"
#include "platform/model/test_hooks.h"
#include "resources/resource_ids.h"
#include "shell/shell.h"
#include "tests/app/app_fixture.h"

namespace apptest {
namespace {

using Key = platform::InputEvent::Key;

// One way of trying to leave the About box. The action is called with the driver while the script
// is being written, and closes is the outcome expected of it, which decides how many dialogs the
// late sample must find.
struct AboutCase {
  const char* name;
  std::function<void(HeadlessDriver&)> action;
  bool closes;
};
// GoogleTest finds this overload by the parameter's type and uses it in its messages, so a failing
// case is reported by its name.
void PrintTo(const AboutCase& c, std::ostream* os) {
  *os << c.name;
}

class AboutTest : public AppTest, public ::testing::WithParamInterface<AboutCase> {};

TEST_P(AboutTest, ClosesOnlyOnOkEnterAndClose) {
  WriteLocations({"London:0"});
  const TimePoint start = JanuaryAt(12, 0, 0);
  // The steps below are queued before Run() and play on the driver's virtual clock: the box opens
  // at 0.5 s, the action comes at 1.5 s and the run limit is 4.5 s. Escape leaves the box open,
  // and the run must still return 0 with it open.
  auto& d = StartDriver(start, 4500ms);
  d.Pause(500ms);
  d.ChooseMenu(IDM_ABOUT);
  d.Pause(1s);
  GetParam().action(d);  // at 1.5 s

  EXPECT_EQ(Run(), 0);

  ASSERT_EQ(driver().DialogsOpened().size(), 1u);
  EXPECT_EQ(driver().DialogsOpened()[0].desc.title, "About Zonalume...");
  EXPECT_EQ(SampleAt(start + 1200ms).openDialogs, 1);  // the tick at 1.005 s
  // Samples exist only where the main window painted, so the check stands 1.5 s after the action,
  // leaving room for a one-second tick to record the new state. It also shows that painting goes
  // on while a dialog is open.
  EXPECT_EQ(SampleAt(start + 3s).openDialogs, GetParam().closes ? 0 : 1);
}

// The last lambda builds the test name from the case name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, AboutTest,
    ::testing::Values(
        AboutCase{"Ok", [](HeadlessDriver& d) { d.ClickControl(IDC_ABOUT_OK); }, true},
        AboutCase{"Enter", [](HeadlessDriver& d) { d.PressKey(Key::kEnter); }, true},
        AboutCase{"Close", [](HeadlessDriver& d) { d.CloseActiveWindow(); }, true},
        AboutCase{"Escape", [](HeadlessDriver& d) { d.PressKey(Key::kEscape); }, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

class HelpTest : public AppTest {};

// The help path for this test program, wherever it runs, by the program's rule: the program
// path is cut to 127 characters; its directory (up to the last "/") plus "zonalume.hlp" when
// that fits in 127 characters, else the directory followed by "?".
std::string ExpectedHelpPath() {
  std::error_code error;
  std::string exe = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return "(no /proc/self/exe: " + error.message() + ")";
  exe.resize(std::min<std::size_t>(exe.size(), kHelpPathSize - 1));
  const std::string dir = exe.substr(0, exe.rfind('/') + 1);
  if (dir.size() + 12 <= kHelpPathSize - 1) return dir + "zonalume.hlp";
  return dir.substr(0, kHelpPathSize - 2) + "?";
}

TEST_F(HelpTest, IndexAndUsingHelpOpenTheirFilesAndDestructionQuitsWithTheHelpPath) {
  WriteLocations({"London:0"});
  WriteFile("ZONALUME.HLP", "<HTML><BODY>clock</BODY></HTML>");
  WriteFile("WINHELP.HLP", "<HTML><BODY>help</BODY></HTML>");
  auto& d = StartDriver(JanuaryAt(12, 0, 0), 3s);
  d.Pause(500ms);
  d.ChooseMenu(IDM_HELP_INDEX);
  d.Pause(300ms);
  d.ChooseMenu(IDM_HELP_USING);
  d.Pause(300ms);
  d.CloseActiveWindow();

  EXPECT_EQ(Run(), 0);

  const auto& shown = driver().HelpShown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].requested, "ZONALUME.HLP");
  EXPECT_EQ(shown[0].path, dir_ + "/ZONALUME.HLP");
  EXPECT_EQ(shown[1].requested, "WINHELP.HLP");
  EXPECT_EQ(shown[1].path, dir_ + "/WINHELP.HLP");

  // The quit request names the program directory's help file. The test help_path_depth runs
  // this test from directories of 115 and 116 characters and names the path it expects there.
  const std::string expected = ExpectedHelpPath();
  if (const char* named = std::getenv("ZL_EXPECTED_HELP_PATH")) {
    EXPECT_EQ(expected, named);
  }
  ASSERT_EQ(driver().HelpClosed().size(), 1u);
  EXPECT_EQ(driver().HelpClosed()[0], expected);
  EXPECT_STREQ(g_clockState.helpPath, expected.c_str());
  EXPECT_TRUE(MainWindow().destroyed);
}

// Commands that have no menu item never come from the menu (the platform drops them), so
// they are posted to the window directly, as another program could.
struct PostedCommandCase {
  const char* name;
  WPARAM id;
  const char* helpFile;  // null: nothing happens
};
void PrintTo(const PostedCommandCase& c, std::ostream* os) {
  *os << c.name;
}

class PostedCommandTest : public AppTest,
                          public ::testing::WithParamInterface<PostedCommandCase> {};

TEST_P(PostedCommandTest, ReachesTheWindowProcedure) {
  const PostedCommandCase& c = GetParam();
  WriteLocations({"London:0"});
  WriteFile("WINHELP.HLP", "<HTML><BODY>help</BODY></HTML>");
  WriteFile("ZONALUME.HLP", "<HTML><BODY>clock</BODY></HTML>");
  auto& d = StartDriver(JanuaryAt(12, 0, 0), 2s);
  // The first paint's question for the time is the moment to post the command.
  bool posted = false;
  platform::OnClockReadForTesting([&] {
    if (!posted) posted = PostMessage(d.MainWindow(), WM_COMMAND, c.id, 0) != 0;
  });

  EXPECT_EQ(Run(), 0);

  ASSERT_TRUE(posted);
  if (c.helpFile == nullptr) {
    EXPECT_TRUE(driver().HelpShown().empty());
  } else {
    ASSERT_EQ(driver().HelpShown().size(), 1u);
    EXPECT_EQ(driver().HelpShown()[0].requested, c.helpFile);
  }
  EXPECT_TRUE(driver().DialogsOpened().empty());
  EXPECT_TRUE(driver().MessageBoxes().empty());
  EXPECT_EQ(g_clockState.showSeconds, 1);
  EXPECT_EQ(g_clockState.chimeOn, 0);
  EXPECT_EQ(MainWindow().menuChecks.at(IDM_SHOW_SECONDS), true);
  EXPECT_EQ(MainWindow().menuChecks.at(IDM_CHIME), false);
}

INSTANTIATE_TEST_SUITE_P(Ids, PostedCommandTest,
                         ::testing::Values(PostedCommandCase{"Unlisted2", 2, nullptr},
                                           PostedCommandCase{"Unlisted3", 3, nullptr},
                                           PostedCommandCase{"Unlisted999", 999, nullptr},
                                           PostedCommandCase{"Unlisted2000", 2000, nullptr},
                                           PostedCommandCase{"Unlisted2003", 2003, nullptr},
                                           PostedCommandCase{"HelpUsingWithoutMenuItem",
                                                             IDM_HELP_USING_ALT, "WINHELP.HLP"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace apptest
