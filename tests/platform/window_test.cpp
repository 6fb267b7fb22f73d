// Classes and top-level windows: registration, creation, geometry, showing and updating,
// resizing and the repaint it brings.
#include <cstring>
#include <string>
#include <vector>

#include "platform/api/tooltip.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

class WindowTest : public PlatformTest {};

LRESULT Proc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  return DefWindowProc(h, msg, w, l);
}

// Each refused class is a copy of the good one with one required field removed, so the zero can be
// put down to that field.
TEST_F(WindowTest, RegisterClassFailsWithZero) {
  WNDCLASS good{};
  good.lpfnWndProc = Proc;
  good.lpszClassName = "Good";
  EXPECT_NE(RegisterClass(&good), 0);
  EXPECT_EQ(RegisterClass(&good), 0) << "already registered";
  WNDCLASS noProc = good;
  noProc.lpfnWndProc = nullptr;
  // A fresh name is needed here: with "Good" kept, the duplicate check alone would explain the
  // zero.
  noProc.lpszClassName = "NoProc";
  EXPECT_EQ(RegisterClass(&noProc), 0);
  WNDCLASS noName = good;
  noName.lpszClassName = nullptr;
  EXPECT_EQ(RegisterClass(&noName), 0);
  EXPECT_EQ(RegisterClass(nullptr), 0);
  EXPECT_EQ(CreateWindow("Unknown", "", 0, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
}

TEST_F(WindowTest, CreateGivesFrameClientMenuAndIcon) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(hwnd, 0);
  RECT frame{}, client{};
  GetWindowRect(hwnd, &frame);
  GetClientRect(hwnd, &client);
  EXPECT_EQ(frame.right - frame.left, 340);
  EXPECT_EQ(frame.bottom - frame.top, 65);
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(client.top, 0);
  EXPECT_EQ(client.right, 338);  // 340 less a 1-pixel border on each side
  EXPECT_EQ(client.bottom, 19);  // 65 less borders 2, caption 19 and menu bar 25

  const auto* rec = driver.Window(hwnd);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->desc.kind, platform::TopLevelKind::kMain);
  // MakeWindow passes CW_USEDEFAULT as x, which leaves the position open; the resizable flag below
  // goes with its WS_THICKFRAME style.
  EXPECT_TRUE(rec->desc.placeByWindowManager);
  EXPECT_TRUE(rec->desc.resizable);
  EXPECT_EQ(rec->desc.title, "Logger");
  EXPECT_EQ(rec->desc.menuBar.size(), 3u);
  // One element for each pixel of the 32 x 32 icon.
  EXPECT_EQ(rec->desc.iconRgba.size(), 32u * 32u);
  EXPECT_EQ(rec->desc.client.width, client.right);
  // The style given to CreateWindow has no WS_VISIBLE, so the window stays hidden until
  // ShowWindow.
  EXPECT_FALSE(rec->visible);
  EXPECT_EQ(driver.MainWindow(), hwnd);
}

TEST_F(WindowTest, CreateStructCarriesInstanceAndParam) {
  WNDCLASS wc{};
  // The procedure must convert to a plain function pointer, so the lambda cannot capture; it can
  // still reach these because they are static.
  static const CREATESTRUCT* seen;
  static CREATESTRUCT copy;
  wc.lpfnWndProc = [](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    if (msg == WM_CREATE) {
      seen = reinterpret_cast<const CREATESTRUCT*>(l);
      // The structure is copied because the pointer in lParam is good only while WM_CREATE is
      // being handled; the checks below read the copy.
      copy = *seen;
    }
    return DefWindowProc(h, msg, w, l);
  };
  wc.lpszClassName = "Plain";
  ASSERT_NE(RegisterClass(&wc), 0);
  int param = 0;
  // The class was registered as "Plain" and is found as "plain", since class names are compared
  // without regard to case. The explicit 10, 20 is what turns off placement by the window manager.
  HWND hwnd =
      CreateWindow("plain", "Title", WS_OVERLAPPED, 10, 20, 200, 100, 0, 0, instance, &param);
  ASSERT_NE(hwnd, 0);
  EXPECT_EQ(copy.hInstance, instance);
  EXPECT_EQ(copy.lpCreateParams, &param);
  EXPECT_EQ(copy.cx, 200);
  EXPECT_EQ(copy.cy, 100);
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_FALSE(driver.Window(hwnd)->desc.placeByWindowManager);
  // No class menu: the client area reaches up to the caption.
  RECT c{};
  GetClientRect(hwnd, &c);
  EXPECT_EQ(c.bottom, 79);  // 100 less borders 2 and caption 19
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceOnlyWhenShownAndInvalid) {
  HWND hwnd = MakeWindow();
  UpdateWindow(hwnd);
  EXPECT_TRUE(driver.Paints().empty()) << "hidden";
  // ShowWindow returns whether the window was visible before, hence false on the first call.
  EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNORMAL));
  EXPECT_TRUE(driver.Window(hwnd)->visible);
  UpdateWindow(hwnd);
  ASSERT_EQ(driver.Paints().size(), 1u);
  EXPECT_EQ(driver.Paints()[0].window, hwnd);
  UpdateWindow(hwnd);
  EXPECT_EQ(driver.Paints().size(), 1u) << "already valid";
  // Invalidating alone paints nothing; it gives the next UpdateWindow something to do.
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
  EXPECT_EQ(driver.Paints().size(), 2u);
}

TEST_F(WindowTest, WindowTextIsKeptAndCutToTheBuffer) {
  HWND hwnd = MakeWindow();
  SetWindowText(hwnd, "Zonalume - Berlin");
  EXPECT_EQ(driver.Window(hwnd)->desc.title, "Zonalume - Berlin");
  char buf[9];
  // The filler leaves no zero byte in the buffer, so the string comparison below succeeds only if
  // GetWindowText wrote the terminator itself.
  std::memset(buf, 'x', sizeof buf);
  // Nine bytes hold eight characters and the terminator, and the result counts the characters
  // only: "Zonalume - Berlin" is cut to "Zonalume".
  EXPECT_EQ(GetWindowText(hwnd, buf, sizeof buf), 8);
  EXPECT_STREQ(buf, "Zonalume");
  EXPECT_EQ(GetWindowText(hwnd, buf, 0), 0);
}

TEST_F(WindowTest, SetWindowPosNoMoveResizesKeepsPositionAndRaises) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  RECT before{};
  GetWindowRect(hwnd, &before);
  // Taken after ShowWindow so that the check below measures only what SetWindowPos adds.
  const int raises = driver.Window(hwnd)->raiseCount;
  // The 500, 500 must be ignored because of SWP_NOMOVE. Without SWP_NOZORDER the 0 in second place
  // means the top of the stacking order, hence the raise.
  ASSERT_TRUE(SetWindowPos(hwnd, 0, 500, 500, 250, 73, SWP_NOMOVE));
  RECT after{};
  GetWindowRect(hwnd, &after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, 250);
  EXPECT_EQ(after.bottom - after.top, 73);
  const auto* rec = driver.Window(hwnd);
  EXPECT_EQ(rec->raiseCount, raises + 1);
  EXPECT_EQ(rec->desc.frame.width, 250);
  EXPECT_EQ(rec->desc.frame.x, before.left);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(rec->desc.client.width, client.right);
  EXPECT_EQ(rec->desc.client.height, client.bottom);
  EXPECT_EQ(client.bottom, 27);  // 73 less borders 2, caption 19 and menu bar 25
}

struct RedrawCase {
  UINT classStyle;
  bool repaints;
};

class ResizeRepaintTest : public PlatformTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(ResizeRepaintTest, SizeChangeRepaintsWholeClientForRedrawClasses) {
  HWND hwnd = MakeWindow(GetParam().classStyle);
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  // Both dimensions change, from 340 x 65 to 300 x 80, so either redraw style is enough to bring
  // the repaint.
  SetWindowPos(hwnd, 0, 0, 0, 300, 80, SWP_NOMOVE);
  UpdateWindow(hwnd);
  // The first paint comes from showing the window, so a count of 1 means that the resize brought
  // none.
  EXPECT_EQ(driver.Paints().size(), GetParam().repaints ? 2u : 1u);
  if (GetParam().repaints) {
    const auto& ops = driver.Paints().back().ops;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].rect.width, 298);  // 300 less the two borders
  }
  // The same size again is no change, so no repaint.
  SetWindowPos(hwnd, 0, 0, 0, 300, 80, SWP_NOMOVE);
  UpdateWindow(hwnd);
  EXPECT_EQ(driver.Paints().size(), GetParam().repaints ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(ClassStyles, ResizeRepaintTest,
                         ::testing::Values(RedrawCase{CS_HREDRAW | CS_VREDRAW, true},
                                           RedrawCase{CS_HREDRAW, true},
                                           RedrawCase{CS_VREDRAW, true}, RedrawCase{0, false}));

TEST_F(WindowTest, ResizeDuringAPaintBringsAnotherPaintInTheNewSize) {
  HWND hwnd = MakeWindow();
  int paints = 0;
  SetHook([&](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
    // The counter is reached only for WM_PAINT. The hook handles the first one and leaves the
    // second to LoggingProc, so the window is resized once and the paints come to an end.
    if (msg != WM_PAINT || ++paints > 1) return false;
    // Resizes between BeginPaint and EndPaint, as a paint that fits the window does.
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(h, &ps);
    // BeginPaint has already marked the window valid, so the invalidation from this resize is
    // still pending after EndPaint and brings the second paint.
    SetWindowPos(h, 0, 0, 0, 200, 70, SWP_NOMOVE);
    RECT client;
    GetClientRect(h, &client);
    FillRect(hdc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EndPaint(h, &ps);
    return true;
  });
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  driver.SetRunLimit(kStart + 1s);
  // UpdateWindow made the first paint; the second is delivered from the queue, so the loop has to
  // run.
  RunLoop();
  ASSERT_EQ(driver.Paints().size(), 2u);
  // 200 less the two 1-pixel borders.
  EXPECT_EQ(driver.Paints()[0].ops[0].rect.width, 198)
      << "the fill takes the client rectangle afresh";
  // This paint is LoggingProc's, where operation 0 is the fill and operation 1 the text, drawn in
  // the client rectangle.
  EXPECT_EQ(driver.Paints()[1].ops[1].rect.width, 198);
}

TEST_F(WindowTest, UserResizeUpdatesRectanglesAndRepaints) {
  HWND hwnd = MakeWindow();
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  driver.Pause(1s);
  // The resize is scripted for one second after the start and takes effect while RunLoop runs; the
  // limit of two seconds leaves time for the repaint.
  driver.ResizeMainWindow(500, 120);
  driver.SetRunLimit(kStart + 2s);
  RunLoop();
  ASSERT_EQ(driver.Paints().size(), 2u);
  const auto& text = driver.Paints()[1].ops[1];
  EXPECT_EQ(text.rect.width, 498);  // 500 less the two borders
  EXPECT_EQ(text.rect.height, 74);  // 120 less borders 2, caption 19 and menu bar 25
  EXPECT_EQ(driver.Paints()[1].at, kStart + 1s);
  // The log reaches back to the window's creation, so this also says that creating and showing it
  // logged no WM_SIZE.
  ASSERT_EQ(LogOf(WM_SIZE).size(), 1u);
  // The low word of lParam is the new client width, not the frame's 500.
  EXPECT_EQ(LOWORD(LogOf(WM_SIZE)[0].lParam), 498);
}

}  // namespace
}  // namespace platform_test

namespace platform_test {
namespace {

// The tooltip goes to the display when its text changes, not at every call.
TEST_F(WindowTest, TooltipTextReachesTheDisplayOnlyWhenItChanges) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(hwnd, 0);
  EXPECT_TRUE(SetWindowTooltip(hwnd, "Sunday"));
  EXPECT_TRUE(SetWindowTooltip(hwnd, "Sunday"));
  EXPECT_TRUE(SetWindowTooltip(hwnd, "Monday"));
  // A null text counts as empty: it differs from "Monday" and is recorded as "", so the "" after
  // it is no change. Five successful calls leave three records.
  EXPECT_TRUE(SetWindowTooltip(hwnd, nullptr));
  EXPECT_TRUE(SetWindowTooltip(hwnd, ""));
  EXPECT_EQ(driver.Window(hwnd)->tooltips, (std::vector<std::string>{"Sunday", "Monday", ""}));
  EXPECT_FALSE(SetWindowTooltip(0, "x"));
  // A nonzero handle that belongs to no window is refused just like 0.
  EXPECT_FALSE(SetWindowTooltip(static_cast<HWND>(hwnd + 100), "x"));
}

}  // namespace
}  // namespace platform_test
