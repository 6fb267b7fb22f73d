// The platform API drawn by the FLTK driver: a window made with CreateWindow, re-titled and
// re-sized by the program, and its menu's check marks, as they show on the X display.
#include "tests/fltk/api_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl_Menu_Item.H>

#include <utility>
#include <vector>

#include "platform/api/resources.h"
#include "platform/api/win_api.h"
#include "platform/startup.h"
#include "resources/resources.h"

namespace platform::fltk::testing {
namespace {

constexpr UINT kTimerId = 1;
constexpr UINT kChime = 2002;
const char kTitle[] = "Zonalume - Marquesas Islands";

// The window's procedure ends the loop once the toolkit window shows what was asked, or after
// 30 ticks; the test then reads the display.
int gTicks = 0;
bool (*gDone)() = nullptr;

LRESULT TestProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && (gDone() || ++gTicks > 5)) {
    KillTimer(hwnd, kTimerId);
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

using ApiTest = ApiDisplayTest;

// The outer size the test gives the window; the toolkit window is that less the border and
// caption the window manager draws.
constexpr int kFrameWidth = 350;
constexpr int kFrameHeight = 90;

WindowHandle gWindow = 0;

bool Shown() {
  Fl_Window* window = DisplayTest::WindowFor(gWindow);
  if (window == nullptr) return false;
  const Rect r = RootGeometry(window);
  return WindowName(window) == kTitle &&
         r.width == kFrameWidth - 2 * DisplayMetrics().borderWidth &&
         r.height ==
             kFrameHeight - 2 * DisplayMetrics().borderHeight - DisplayMetrics().captionHeight;
}

TEST_F(ApiTest, CreateWindowThenTitleAndSizeShowOnTheDisplay) {
  const HINSTANCE instance = RegisterModule(ZonalumeResources());
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = TestProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(instance, "GLOBE");
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszMenuName = "MENU";
  wc.lpszClassName = "FltkApiTest";
  ASSERT_NE(RegisterClass(&wc), 0);
  const HWND hwnd = CreateWindow("FltkApiTest", "Zonalume",
                                 WS_OVERLAPPED | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
                                 CW_USEDEFAULT, 0, 340, 65, 0, 0, instance, nullptr);
  ASSERT_NE(hwnd, 0);
  gWindow = static_cast<WindowHandle>(hwnd);
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  SetWindowText(hwnd, kTitle);
  SetWindowPos(hwnd, 0, 0, 0, kFrameWidth, kFrameHeight, SWP_NOMOVE);
  CheckMenuItem(GetMenu(hwnd), kChime, MF_CHECKED);

  gTicks = 0;
  gDone = &Shown;
  ASSERT_NE(SetTimer(hwnd, kTimerId, 1000, nullptr), 0u);
  MSG msg{};
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }

  Fl_Window* window = WindowFor(gWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowName(window), kTitle);
  const Rect r = RootGeometry(window);
  EXPECT_EQ(r.width, kFrameWidth - 2 * DisplayMetrics().borderWidth);
  EXPECT_EQ(r.height,
            kFrameHeight - 2 * DisplayMetrics().borderHeight - DisplayMetrics().captionHeight);
  // The class icon is the window icon, at the three full-colour sizes of the program's globe.
  EXPECT_EQ(IconPropertySizes(window),
            (std::vector<std::pair<long, long>>{{16, 16}, {32, 32}, {48, 48}}));

  Fl_Menu_Bar* bar = MenuBarOf(window);
  ASSERT_NE(bar, nullptr);
  const Fl_Menu_Item* chime = bar->find_item("&Options/&Chime");
  ASSERT_NE(chime, nullptr);
  EXPECT_TRUE(chime->checkbox() && chime->value());
  const Fl_Menu_Item* seconds = bar->find_item("&Options/&Show Seconds");
  ASSERT_NE(seconds, nullptr);
  EXPECT_TRUE(seconds->checkbox() && seconds->value()) << "the template's initial mark";
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace platform::fltk::testing
