// Modal dialogs and the dialog manager: geometry from dialog units, focus and tab stops,
// Enter, Escape, Close, clicks, list notifications, the disabled owner, and the program's
// other windows running on behind the dialog.
#include <functional>

#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using Key = platform::InputEvent::Key;

struct DlgCall {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<DlgCall> g_calls;
std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> g_dlgHook;

// OK ends with 1, Cancel with 2, the Close command with 9; IDCANCEL from Escape is ignored.
BOOL TestDlgProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam) {
  g_calls.push_back({message, wParam, lParam});
  if (g_dlgHook) {
    if (BOOL r = g_dlgHook(hdlg, message, wParam, lParam)) return r;
  }
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (wParam == kIdOk) EndDialog(hdlg, 1);
      if (wParam == kIdCancel) EndDialog(hdlg, 2);
      return wParam == kIdOk || wParam == kIdCancel;
    case WM_CLOSE:
      EndDialog(hdlg, 9);
      return TRUE;
    default:
      return FALSE;
  }
}

class DialogTest : public PlatformTest {
 protected:
  DialogTest() {
    g_calls.clear();
    g_dlgHook = nullptr;
  }
  ~DialogTest() override { g_dlgHook = nullptr; }

  int Open(HWND owner) {
    return DialogBox(instance, "TEST", owner, MakeProcInstance(TestDlgProc, instance));
  }
  // What the dialog procedure got, in order.
  static std::vector<UINT> DialogMessages() {
    std::vector<UINT> out;
    for (const DlgCall& c : g_calls) out.push_back(c.message);
    return out;
  }
  std::vector<DlgCall> Commands() const {
    std::vector<DlgCall> out;
    for (const DlgCall& c : g_calls) {
      if (c.message == WM_COMMAND) out.push_back(c);
    }
    return out;
  }
  const HeadlessDriver::WindowRecord& Dialog() const { return driver.DialogsOpened().at(0); }
  platform::WindowHandle Control(int id) const {
    for (const auto& c : Dialog().controls) {
      if (c.controlId == id) return c.id;
    }
    return 0;
  }
};

TEST_F(DialogTest, BuiltFromTheTemplateInDialogUnits) {
  HWND owner = MakeWindow();
  ShowWindow(owner, SW_SHOW);
  RECT ownerFrame{};
  GetWindowRect(owner, &ownerFrame);
  driver.ClickControl(kIdOk);
  EXPECT_EQ(Open(owner), 1);
  // DialogBox sends WM_INITDIALOG before the dialog is shown, the click on OK sends
  // WM_COMMAND, and after EndDialog the dialog gets WM_DESTROY before DialogBox returns.
  EXPECT_TRUE(SameSequence(DialogMessages(), {WM_INITDIALOG, WM_COMMAND, WM_DESTROY}));

  ASSERT_EQ(driver.DialogsOpened().size(), 1u);
  const auto& d = Dialog();
  EXPECT_EQ(d.desc.kind, platform::TopLevelKind::kDialog);
  EXPECT_EQ(d.desc.owner, owner);
  EXPECT_EQ(d.desc.title, "Test Dialog");
  // Dialog units at 96 dpi: x * 8 / 4 and y * 17 / 8 pixels, from the owner's client area
  // (1 pixel of border in from its left, 1 + 19 + 25 = 45 down from its top).
  EXPECT_EQ(d.desc.frame.x, ownerFrame.left + 19);  // 1 + 9 * 8 / 4
  EXPECT_EQ(d.desc.frame.y, ownerFrame.top + 121);  // 45 + 36 * 17 / 8 = 45 + 76
  EXPECT_EQ(d.desc.client.width, 316);              // 158 * 8 / 4
  EXPECT_EQ(d.desc.client.height, 216);             // 102 * 17 / 8, rounded down
  EXPECT_TRUE(d.desc.menuBar.empty());

  ASSERT_EQ(d.controls.size(), 5u);
  using K = platform::ControlKind;
  const K kinds[] = {K::kDefaultPushButton, K::kPushButton, K::kListBox, K::kStaticCenter,
                     K::kIcon};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(d.controls[i].kind, kinds[i]) << i;
  EXPECT_EQ(d.controls[0].text, "OK");
  EXPECT_EQ(d.controls[0].rect.x, 30);       // 15 * 8 / 4
  EXPECT_EQ(d.controls[0].rect.height, 25);  // 12 * 17 / 8, rounded down
  EXPECT_TRUE(d.controls[2].border);
  EXPECT_TRUE(d.controls[2].verticalScroll);
  // 72 * 17 / 8 = 153 pixels, rounded down to whole rows of 17 within its 1-pixel frame.
  EXPECT_EQ(d.controls[2].itemHeight, 17);
  EXPECT_EQ(d.controls[2].rect.height, 8 * 17 + 2);
  EXPECT_EQ(d.controls[4].iconRgba.size(), 32u * 32u);
  EXPECT_EQ(d.controls[4].rect.width, 32);
  EXPECT_EQ(d.focus, d.controls[0].id) << "focus on the first tab stop at open";
  EXPECT_TRUE(driver.Window(d.desc.id)->destroyed);
}

TEST_F(DialogTest, EndDialogInInitDialogEndsBeforeShowing) {
  g_dlgHook = [](HWND hdlg, UINT msg, WPARAM, LPARAM) -> BOOL {
    if (msg == WM_INITDIALOG) EndDialog(hdlg, 5);
    return FALSE;
  };
  EXPECT_EQ(Open(0), 5);
  // EndDialog during WM_INITDIALOG: the dialog is destroyed without being shown.
  EXPECT_TRUE(SameSequence(DialogMessages(), {WM_INITDIALOG, WM_DESTROY}));
  EXPECT_FALSE(driver.Window(Dialog().desc.id)->visible);
  EXPECT_TRUE(driver.Window(Dialog().desc.id)->destroyed);
}

TEST_F(DialogTest, OwnerIsDisabledWhileOpenAndEnabledAfter) {
  HWND owner = MakeWindow();
  bool disabledInside = false;
  g_dlgHook = [&](HWND, UINT msg, WPARAM, LPARAM) -> BOOL {
    if (msg == WM_COMMAND) disabledInside = !driver.Window(owner)->enabled;
    return FALSE;
  };
  driver.ClickControl(kIdCancel);
  EXPECT_EQ(Open(owner), 2);
  EXPECT_TRUE(disabledInside);
  EXPECT_TRUE(driver.Window(owner)->enabled);
}

struct KeyCase {
  const char* name;
  std::vector<Key> keys;         // pressed in order, then the Close command
  std::vector<WPARAM> commands;  // WM_COMMAND ids the procedure saw
  int result;
};

class DialogKeyTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, KeysReachTheProcedureAsCommands) {
  for (Key k : GetParam().keys) driver.PressKey(k);
  driver.CloseActiveWindow();
  EXPECT_EQ(Open(0), GetParam().result);
  std::vector<WPARAM> ids;
  for (const DlgCall& c : Commands()) ids.push_back(c.wParam);
  EXPECT_EQ(ids, GetParam().commands);
  for (const DlgCall& c : Commands()) EXPECT_EQ(HIWORD(c.lParam), BN_CLICKED);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyTest,
    ::testing::Values(
        KeyCase{"EnterPressesDefault", {Key::kEnter}, {kIdOk}, 1},
        KeyCase{"EscapeSendsStandardCancelOnly", {Key::kEscape}, {IDCANCEL}, 9},
        KeyCase{"CloseCommand", {}, {}, 9},
        KeyCase{"TabToCancelThenEnter", {Key::kTab, Key::kEnter}, {kIdCancel}, 2},
        KeyCase{"TabTwiceSkipsTheListBox", {Key::kTab, Key::kTab, Key::kEnter}, {kIdOk}, 1},
        KeyCase{"ShiftTabWrapsBack", {Key::kShiftTab, Key::kEnter}, {kIdCancel}, 2},
        KeyCase{"SpaceClicksTheFocusedButton", {Key::kSpace}, {kIdOk}, 1},
        KeyCase{"TabThenSpaceClicksCancel", {Key::kTab, Key::kSpace}, {kIdCancel}, 2},
        KeyCase{"RightMovesTheFocusToCancel", {Key::kRight, Key::kSpace}, {kIdCancel}, 2},
        KeyCase{"DownThenUpComesBack", {Key::kDown, Key::kUp, Key::kSpace}, {kIdOk}, 1},
        // OK, Cancel, then the list box, which keeps the arrows: Space there clicks nothing.
        KeyCase{"ArrowsReachTheListWhichKeepsThem",
                {Key::kDown, Key::kDown, Key::kDown, Key::kUp, Key::kSpace},
                {},
                9},
        KeyCase{"LeftFromOkWrapsToTheList", {Key::kLeft, Key::kLeft, Key::kSpace}, {}, 9}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(DialogTest, ClickSendsTheButtonIdWithItsHandle) {
  driver.ClickControl(kIdCancel);
  EXPECT_EQ(Open(0), 2);
  const auto cmds = Commands();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].wParam, kIdCancel);
  EXPECT_EQ(LOWORD(cmds[0].lParam), Control(kIdCancel));
  EXPECT_EQ(HIWORD(cmds[0].lParam), BN_CLICKED);
}

TEST_F(DialogTest, ListClickFocusesAndNotifiesDoubleClickSendsDblClk) {
  g_dlgHook = [](HWND hdlg, UINT msg, WPARAM, LPARAM) -> BOOL {
    if (msg == WM_INITDIALOG) {
      SendDlgItemMessage(hdlg, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Rome"));
      SendDlgItemMessage(hdlg, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Oslo"));
    }
    return FALSE;
  };
  platform::WindowHandle focusAfterClick = 0;
  driver.SelectListItem(kIdList, 1);
  driver.DoubleClickListItem(kIdList, 0);
  driver.CloseActiveWindow();
  // Reads the driver's focus record at the double-click.
  auto previous = g_dlgHook;
  g_dlgHook = [&, previous](HWND h, UINT msg, WPARAM w, LPARAM l) -> BOOL {
    if (msg == WM_COMMAND && HIWORD(l) == LBN_SELCHANGE && focusAfterClick == 0) {
      focusAfterClick = driver.Window(h)->focus;
    }
    return previous(h, msg, w, l);
  };
  Open(0);
  std::vector<std::pair<WPARAM, WORD>> got;
  for (const DlgCall& c : Commands()) got.emplace_back(c.wParam, HIWORD(c.lParam));
  const std::vector<std::pair<WPARAM, WORD>> want = {
      {kIdList, LBN_SELCHANGE}, {kIdList, LBN_SELCHANGE}, {kIdList, LBN_DBLCLK}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(focusAfterClick, Control(kIdList));
  EXPECT_EQ(driver.ListSelection(Control(kIdList)), 0);
  EXPECT_EQ(driver.ListItems(Control(kIdList)), (std::vector<std::string>{"Oslo", "Rome"}));
  EXPECT_EQ(driver.ListItemsAtOpen(0, kIdList), (std::vector<std::string>{"Oslo", "Rome"}));
}

// Keys in the focused list box: each change of selection by the user is shown, scrolled into
// view and notified once; keys that change nothing send nothing.
TEST_F(DialogTest, ListKeysMoveTheSelectionAndNotify) {
  // Sorted: Alpha 00 ... Alpha 18 (0-6), Bravo 01 ... Bravo 19 (7-13), Charlie 02 ... (14-20).
  g_dlgHook = [](HWND hdlg, UINT msg, WPARAM, LPARAM) -> BOOL {
    if (msg == WM_INITDIALOG) {
      const char* const initials[] = {"Alpha", "Bravo", "Charlie"};
      for (int i = 0; i < 21; ++i) {
        const std::string name =
            std::string(initials[i % 3]) + (i < 10 ? " 0" : " ") + std::to_string(i);
        SendDlgItemMessage(hdlg, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      }
    }
    return FALSE;
  };
  std::vector<int> selections;  // LB_GETCURSEL at each LBN_SELCHANGE
  auto previous = g_dlgHook;
  g_dlgHook = [&, previous](HWND h, UINT msg, WPARAM w, LPARAM l) -> BOOL {
    if (msg == WM_COMMAND && w == kIdList && HIWORD(l) == LBN_SELCHANGE) {
      selections.push_back(static_cast<int>(SendDlgItemMessage(h, kIdList, LB_GETCURSEL, 0, 0)));
    }
    return previous(h, msg, w, l);
  };
  driver.SelectListItem(kIdList, 0);
  for (Key k : {Key::kDown, Key::kPageDown, Key::kEnd, Key::kDown, Key::kPageUp, Key::kHome,
                Key::kUp, Key::kRight, Key::kLeft}) {
    driver.PressKey(k);
  }
  for (const char* c : {"c", "C", "b", "z", "a"}) driver.TypeCharacter(c);
  driver.CloseActiveWindow();
  Open(0);
  // The list is 72 dialog units high: 153 pixels, 8 rows of 17 with the border; a page moves
  // by 7. Down at the end and Up at the top change nothing; a typed letter takes the next item
  // after the selection that begins with it, wrapping ("b" after Charlie 05 is Bravo 01), and
  // "z" matches nothing.
  const std::vector<int> expected = {0, 1, 8, 20, 13, 0, 1, 0, 14, 15, 7, 0};
  EXPECT_EQ(selections, expected);
  EXPECT_EQ(driver.ListSelection(Control(kIdList)), 0);
  EXPECT_EQ(driver.ListItemShown(Control(kIdList)), 0) << "the last change was scrolled to";
}

// With nothing selected, the first key selects from the top.
TEST_F(DialogTest, ListKeysWithoutASelectionStartAtTheTop) {
  struct Case {
    const char* name;
    Key key;
    const char* character;
    int selected;
  };
  for (const Case& c : {Case{"Down", Key::kDown, "", 0}, Case{"Up", Key::kUp, "", 0},
                        Case{"PageDown", Key::kPageDown, "", 7}, Case{"End", Key::kEnd, "", 9},
                        Case{"typed b", Key::kCharacter, "b", 1}}) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    g_dlgHook = [](HWND hdlg, UINT msg, WPARAM, LPARAM) -> BOOL {
      if (msg == WM_INITDIALOG) {
        for (const char* n : {"a0", "b1", "b2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"}) {
          SendDlgItemMessage(hdlg, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n));
        }
      }
      return FALSE;
    };
    driver.PressKey(Key::kTab);   // to Cancel
    driver.PressKey(Key::kDown);  // to the list, where nothing is selected
    if (c.key == Key::kCharacter) {
      driver.TypeCharacter(c.character);
    } else {
      driver.PressKey(c.key);
    }
    driver.CloseActiveWindow();
    Open(0);
    const platform::WindowHandle list = driver.DialogsOpened().back().controls[2].id;
    EXPECT_EQ(driver.ListSelection(list), c.selected);
    int notified = 0;
    for (const DlgCall& call : Commands()) notified += HIWORD(call.lParam) == LBN_SELCHANGE;
    EXPECT_EQ(notified, 1);
  }
}

TEST_F(DialogTest, MainWindowKeepsTickingAndPaintingBehindTheDialog) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  SetTimer(hwnd, 1, 1000, nullptr);
  int result = -2;
  SetHook([&](HWND h, UINT msg, WPARAM w, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND && w == kCmdBar) result = Open(h);
    return false;
  });
  driver.ChooseMenu(kCmdBar);
  driver.Pause(5s);
  driver.ChooseMenu(kCmdBar);  // the owner is disabled: nothing happens
  driver.ClickControl(kIdOk);
  driver.SetRunLimit(kStart + 6s);
  RunLoop();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(LogOf(WM_COMMAND).size(), 1u);
  EXPECT_EQ(driver.DialogsOpened().size(), 1u);
  // Ticks at 1..5 s happened with the dialog open (it closed at 5.3 s); each painted.
  int paintsWhileOpen = 0;
  for (const auto& p : driver.Paints()) {
    if (p.window == hwnd && p.at > kStart && p.at < kStart + 5s) ++paintsWhileOpen;
  }
  EXPECT_EQ(paintsWhileOpen, 5);
  EXPECT_EQ(LogOf(WM_TIMER).size(), 6u);
}

TEST_F(DialogTest, UnknownTemplateFails) {
  EXPECT_EQ(DialogBox(instance, "NONE", 0, TestDlgProc), -1);
  EXPECT_EQ(DialogBox(0, "TEST", 0, TestDlgProc), -1);
  EXPECT_TRUE(driver.DialogsOpened().empty());
}

}  // namespace
}  // namespace platform_test
