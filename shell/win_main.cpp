// Start-up, the main window and the message loop.
#include "shell/win_main.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/translation.h"
#include "core/clock_state.h"
#include "core/local_zone.h"
#include "core/location_table.h"
#include "core/missing_file.h"
#include "resources/resource_ids.h"
#include "shell/shell.h"

HINSTANCE g_hInstance = 0;

namespace {

constexpr int kInitialHeight = 65;

// The core reports its English text, marked for the catalogue where it is written.
void ShowMissingFile(const char* message) {
  MessageBox(0, base::Translate(message), kAppName, MB_OK | MB_ICONEXCLAMATION);
}

bool RegisterClockClass(HINSTANCE hInstance) {
  WNDCLASS wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = WNDPROC;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = hInstance;
  wc.hIcon = LoadIcon(hInstance, "GLOBE");
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszMenuName = "MENU";
  wc.lpszClassName = kAppName;
  return RegisterClass(&wc) != 0;
}

}  // namespace

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
  // A failure here must not look like success to whoever started the program: status 1.
  if (hPrevInstance == 0 && !RegisterClockClass(hInstance)) {
    std::fprintf(stderr, "zonalume: cannot register the window class\n");
    return 1;
  }

  // No maximize box: the window's size follows its title.
  HWND hwnd = CreateWindow(
      kAppName, kAppName, WS_OVERLAPPED | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
      CW_USEDEFAULT, 0, g_clockState.titleLength * 10, kInitialHeight, 0, 0, hInstance, nullptr);
  if (hwnd == 0) {
    MessageBox(0, base::Translate("Can't create the clock window!"), kAppName,
               MB_OK | MB_ICONEXCLAMATION);
    return 1;
  }

  if (SetTimer(hwnd, CLOCK_TIMER_ID, 1000, nullptr) == 0) {
    MessageBox(hwnd, base::Translate("Too many clocks or timers!"), kAppName,
               MB_OK | MB_ICONEXCLAMATION);
    return 1;
  }

  g_hInstance = hInstance;
  BuildHelpPath(g_clockState.helpPath);

  // A missing data or settings file has been reported by now; the window was never shown.
  SetMissingFileReporter(ShowMissingFile);
  if (!LoadLocations()) {
    // Started from a folder without the list (the applications menu's clock runs elsewhere),
    // or with one that could not be read (out of descriptors, a directory, a silent FIFO).
    if (::access("zonalume.dat", F_OK) != 0 && errno == ENOENT) {
      std::fprintf(stderr, "zonalume: %s\n",
                   base::Translate("no zonalume.dat here; zonalume-launch runs the clock with "
                                   "your own files (~/.config/zonalume)"));
    } else {
      std::fprintf(stderr, "zonalume: %s\n",
                   base::Translate("zonalume.dat here could not be read"));
    }
    return 1;
  }
  if (!SetUpLocalZone()) {
    return 1;
  }

  ApplyCommandLine(hwnd, lpCmdLine);

  ShowWindow(hwnd, nCmdShow);
  UpdateWindow(hwnd);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return msg.wParam;
}
