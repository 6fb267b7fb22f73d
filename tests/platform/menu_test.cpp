// Menus: built from the template with pop-ups, separators and initial check marks; check
// marks set by the program; choosing an item sends WM_COMMAND with its id.
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

// The tests look at each menu from two sides: the state the program reads through GetMenuState,
// and the marks the driver was told to show in menuChecks. A change of a check mark must reach
// both.
class MenuTest : public PlatformTest {};

TEST_F(MenuTest, BarHasACommandPopUpsSeparatorAndInitialChecks) {
  HWND hwnd = MakeWindow();
  const auto& bar = driver.Window(hwnd)->desc.menuBar;
  ASSERT_EQ(bar.size(), 3u);
  EXPECT_EQ(bar[0].text, "&Bar");
  EXPECT_EQ(bar[0].id, kCmdBar);
  EXPECT_TRUE(bar[0].items.empty());
  EXPECT_EQ(bar[1].text, "&Options");
  // A pop-up has no command of its own, so its id is 0; the ids are on the items inside it.
  EXPECT_EQ(bar[1].id, 0u);
  ASSERT_EQ(bar[1].items.size(), 2u);
  EXPECT_TRUE(bar[1].items[0].checked);
  EXPECT_FALSE(bar[1].items[1].checked);
  ASSERT_EQ(bar[2].items.size(), 3u);
  EXPECT_TRUE(bar[2].items[1].separator);
  EXPECT_EQ(bar[2].items[2].id, kCmdAbout);
  // One entry for each item that carries a command, including the one directly on the bar. Pop-ups
  // and separators have none. Comparing the whole map also catches entries that should not be
  // there.
  const std::map<unsigned, bool> checks = {{kCmdBar, false},
                                           {kCmdChecked, true},
                                           {kCmdUnchecked, false},
                                           {kCmdHelp, false},
                                           {kCmdAbout, false}};
  EXPECT_EQ(driver.Window(hwnd)->menuChecks, checks);
}

TEST_F(MenuTest, CheckMenuItemReturnsPreviousStateAndShowsTheMark) {
  HWND hwnd = MakeWindow();
  HMENU menu = GetMenu(hwnd);
  ASSERT_NE(menu, 0);
  // The result is the state before the call, so clearing a checked item returns MF_CHECKED.
  EXPECT_EQ(CheckMenuItem(menu, kCmdChecked, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu, kCmdUnchecked, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(menu, kCmdChecked, MF_BYCOMMAND), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(menu, kCmdUnchecked, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_FALSE(driver.Window(hwnd)->menuChecks.at(kCmdChecked));
  EXPECT_TRUE(driver.Window(hwnd)->menuChecks.at(kCmdUnchecked));
  // An unknown id gives -1, which cannot be confused with MF_UNCHECKED, as that is 0.
  EXPECT_EQ(CheckMenuItem(menu, 4242, MF_CHECKED), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuState(menu, 4242, MF_BYCOMMAND), static_cast<UINT>(-1));
}

// A mark set through the first window's menu must not appear in the second, neither in the menu
// state nor in what the driver shows.
TEST_F(MenuTest, EachWindowHasItsOwnCopyOfTheClassMenu) {
  HWND first = MakeWindow();
  HWND second = MakeWindow();
  ASSERT_NE(GetMenu(first), GetMenu(second));
  CheckMenuItem(GetMenu(first), kCmdUnchecked, MF_CHECKED);
  EXPECT_EQ(GetMenuState(GetMenu(second), kCmdUnchecked, 0), MF_UNCHECKED);
  EXPECT_FALSE(driver.Window(second)->menuChecks.at(kCmdUnchecked));
}

TEST_F(MenuTest, ChoosingAnItemSendsItsCommandUnknownIdsAreIgnored) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  // The choices are only scripted here and take effect when RunLoop runs. The pause puts the last
  // one a second after the start.
  driver.ChooseMenu(kCmdAbout);
  driver.ChooseMenu(9999);
  driver.Pause(1s);
  driver.ChooseMenu(kCmdBar);
  // Nothing in the script closes the window, so the run limit does; it must lie after the last
  // choice.
  driver.SetRunLimit(kStart + 2s);
  RunLoop();
  const auto cmds = LogOf(WM_COMMAND);
  // The id 9999 is in no menu and leaves no message, so only two of the three choices arrive.
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].wParam, kCmdAbout);
  EXPECT_EQ(cmds[0].lParam, 0);
  EXPECT_EQ(cmds[1].wParam, kCmdBar);
  EXPECT_EQ(cmds[1].at, kStart + 1s);
}

}  // namespace
}  // namespace platform_test
