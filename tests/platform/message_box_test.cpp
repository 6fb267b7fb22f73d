// Message boxes and the beep.
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

// MessageBox does not return until the box is dismissed, so whatever should happen while it is
// open has to be scripted on the driver before the call.
class MessageBoxTest : public PlatformTest {};

TEST_F(MessageBoxTest, WorksWithNoOwnerBeforeAnyWindow) {
  EXPECT_EQ(MessageBox(0, "Cannot find zonalume.dat", "Zonalume", MB_OK | MB_ICONEXCLAMATION),
            IDOK);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  const auto& box = driver.MessageBoxes()[0];
  EXPECT_EQ(box.owner, 0);
  EXPECT_EQ(box.caption, "Zonalume");
  EXPECT_EQ(box.text, "Cannot find zonalume.dat");
  EXPECT_EQ(box.icon, platform::MessageBoxIcon::kExclamation);
  // Showing a box does not make it the main window.
  EXPECT_EQ(driver.MainWindow(), 0);
}

TEST_F(MessageBoxTest, ModalUntilDismissedOwnerDisabledWindowsKeepTicking) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  SetTimer(hwnd, 1, 1000, nullptr);
  // Without this the box would not wait for the dismissal scripted at three seconds.
  driver.SetAutoDismissMessageBoxes(false);
  driver.Pause(3s);
  driver.DismissMessageBox();
  bool ownerDisabled = false;
  // Looks at the owner on each tick, that is, while the box is still open. Returning false leaves
  // the message to its normal handling.
  SetHook([&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_TIMER) ownerDisabled = !driver.Window(hwnd)->enabled;
    return false;
  });
  EXPECT_EQ(MessageBox(hwnd, "Too many clocks or timers!", "Zonalume", MB_ICONEXCLAMATION), IDOK);
  EXPECT_EQ(driver.Now(), kStart + 3s);
  // The ticks fall at 1, 2 and 3 seconds; the one due at the moment of the dismissal is still
  // delivered.
  EXPECT_EQ(LogOf(WM_TIMER).size(), 3u);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(driver.Window(hwnd)->enabled);
  EXPECT_EQ(driver.MessageBoxes().at(0).owner, hwnd);
  EXPECT_TRUE(driver.ScriptErrors().empty());
}

// The first box takes the Enter key at once, the second waits out the pause and takes the close,
// so the clock ends at one second. Both ways return IDOK.
TEST_F(MessageBoxTest, EnterOrCloseDismissesToo) {
  driver.SetAutoDismissMessageBoxes(false);
  driver.PressKey(platform::InputEvent::Key::kEnter);
  driver.Pause(1s);
  driver.CloseActiveWindow();
  EXPECT_EQ(MessageBox(0, "one", "A", MB_OK), IDOK);
  EXPECT_EQ(MessageBox(0, "two", "B", MB_OK), IDOK);
  EXPECT_EQ(driver.Now(), kStart + 1s);
  // Without MB_ICONEXCLAMATION the box has no icon.
  EXPECT_EQ(driver.MessageBoxes().at(0).icon, platform::MessageBoxIcon::kNone);
}

// Each beep is recorded with its time; no time has passed here, so the first is at kStart.
TEST_F(MessageBoxTest, BeepSoundsOncePerCall) {
  MessageBeep(0);
  EXPECT_EQ(driver.Beeps(), (std::vector<TimePoint>{kStart}));
  MessageBeep(0);
  EXPECT_EQ(driver.Beeps().size(), 2u);
}

}  // namespace
}  // namespace platform_test
