// Memory growth over many openings of the Location dialog, the About box and the help viewer,
// in one process on a real X display: the program's own resources, dialog procedures, platform
// model and FLTK driver, driven from inside so that no X input can race the windows.
//
// Each dialog is opened with DialogBox. Its procedure is wrapped: after the real WM_INITDIALOG
// the wrapper posts itself a message that the dialog's modal loop takes once the dialog is
// shown; it then lets the driver handle X events for 50 ms (the window is mapped and painted)
// and sends the command its Cancel or OK button sends, which ends the dialog. The help viewer
// is shown with WinHelp on the shipped help file and closed with HELP_QUIT, with the same
// 50 ms of X events after each; the viewer is a process of its own (zonalume-help), so what is
// measured is the clock's side of it: starting, asking and reaping the viewer.
//
// RssAnon and the heap in use (mallinfo2) are read after a warm-up and again after the counted
// openings; the difference is the growth. Usage: open_close_growth DATA_DIR [COUNT [WARMUP]]
// (DATA_DIR holds zonalume.dat and ZONALUME.HLP; defaults 500 and 20).
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "core/location_table.h"
#include "dialogs/dialog_procs.h"
#include "platform/api/resources.h"
#include "platform/drivers/fltk/fltk_driver.h"
#include "platform/drivers/fltk/help_process.h"
#include "platform/startup.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"

namespace {

constexpr UINT kEndSoon = 0x0400 + 77;  // a private message (the first user message + 77)
// Long enough for the window manager to map the window and for it to paint: dialogs opened
// this way were seen viewable (xdotool search --onlyvisible) at 40 ms, never at 15 ms.
constexpr auto kEventTime = std::chrono::milliseconds(50);

platform::Driver* g_driver = nullptr;
HINSTANCE g_instance = 0;
DLGPROC g_realProc = nullptr;
int g_closeId = 0;

// Lets the driver handle X events (map, expose, paint) for kEventTime; the input it returns
// is dropped, since nothing types or clicks here.
void HandleXEventsAWhile() {
  const platform::TimePoint until = g_driver->Now() + kEventTime;
  while (g_driver->Now() < until) g_driver->Wait(until);
}

BOOL WrappedProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kEndSoon) {
    HandleXEventsAWhile();
    SendMessage(hdlg, WM_COMMAND, static_cast<WPARAM>(g_closeId), 0);
    return TRUE;
  }
  const BOOL answer = g_realProc(hdlg, message, wParam, lParam);
  if (message == WM_INITDIALOG) PostMessage(hdlg, kEndSoon, 0, 0);
  return answer;
}

bool OpenDialog(const char* name, DLGPROC proc, int closeId) {
  g_realProc = proc;
  g_closeId = closeId;
  return DialogBox(g_instance, name, 0, WrappedProc) != -1;
}

bool OpenLocation() {
  return OpenDialog("LOCATION", LOCATIONDLGPROC, IDC_LOC_CANCEL);
}
bool OpenAbout() {
  return OpenDialog("ABOUT", ABOUTDLGPROC, IDC_ABOUT_OK);
}
bool OpenHelp() {
  if (!WinHelp(0, "ZONALUME.HLP", HELP_INDEX, 0)) return false;
  HandleXEventsAWhile();
  WinHelp(0, "ZONALUME.HLP", HELP_QUIT, 0);
  HandleXEventsAWhile();
  return true;
}

struct Memory {
  long rssAnonKb = -1;
  long hwmKb = -1;
  long heapInUse = 0;  // bytes malloc has handed out and not had back
};

long StatusField(const std::string& text, const char* field) {
  const std::string::size_type at = text.find(field);
  return at == std::string::npos ? -1 : std::atol(text.c_str() + at + std::strlen(field));
}

Memory Measure() {
  std::ifstream in("/proc/self/status");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Memory m;
  m.rssAnonKb = StatusField(text, "RssAnon:");
  m.hwmKb = StatusField(text, "VmHWM:");
  m.heapInUse = static_cast<long>(mallinfo2().uordblks);
  return m;
}

bool Run(const char* what, bool (*open)(), int warmup, int count) {
  for (int i = 0; i < warmup; ++i) {
    if (!open()) {
      std::fprintf(stderr, "%s: could not open it\n", what);
      return false;
    }
  }
  const Memory before = Measure();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    if (!open()) {
      std::fprintf(stderr, "%s: could not open it at opening %d\n", what, i + 1);
      return false;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Memory after = Measure();
  std::printf("%-9s %5d  %8ld %8ld %+8ld  %8.1f %+9ld  %7ld  %6.1f\n", what, count,
              before.rssAnonKb, after.rssAnonKb, after.rssAnonKb - before.rssAnonKb,
              static_cast<double>(after.heapInUse) / 1024.0, after.heapInUse - before.heapInUse,
              after.hwmKb, seconds);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA_DIR [COUNT [WARMUP]]\n", argv[0]);
    return 2;
  }
  const int count = argc > 2 ? std::atoi(argv[2]) : 500;
  const int warmup = argc > 3 ? std::atoi(argv[3]) : 20;
  if (count <= 0 || warmup < 0) {
    std::fprintf(stderr, "COUNT must be positive and WARMUP not negative\n");
    return 2;
  }
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::string error;
  std::unique_ptr<platform::Driver> driver = platform::OpenFltkDriver(&error);
  platform::fltk::HelpProcess::SetProgram(ZL_BENCH_HELP_VIEWER);
  if (!driver) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  g_driver = driver.get();
  platform::UseDriver(g_driver);
  g_instance = RegisterModule(ZonalumeResources());
  if (!LoadLocations()) return 1;

  std::printf("after %d openings of warm-up; RssAnon in KB, heap in use in KB and bytes\n", warmup);
  std::printf("%-9s %5s  %8s %8s %8s  %8s %9s  %7s  %6s\n", "window", "count", "RssAnon", "after",
              "growth", "heap", "growth B", "VmHWM", "secs");
  const bool ok = Run("Location", OpenLocation, warmup, count) &&
                  Run("About", OpenAbout, warmup, count) && Run("help", OpenHelp, warmup, count);
  platform::UseDriver(nullptr);
  return ok ? 0 : 1;
}
