// The main window's procedure: the timer only invalidates, painting happens in WM_PAINT, the
// tooltip's text is made as it opens, the menu commands toggle the options or open help and
// the dialogs, and destruction undoes what start-up did.
#include "core/clock_state.h"
#include "core/place_clock.h"
#include "dialogs/dialog_procs.h"
#include "platform/api/tooltip.h"
#include "resources/resource_ids.h"
#include "shell/shell.h"

namespace {

// Made at WM_CREATE and kept for the window's life.
HINSTANCE s_instance = 0;
FARPROC s_aboutProc = nullptr;
FARPROC s_locationProc = nullptr;

// Switching seconds off also re-fits the window (undoing a user's resize) and repaints at once;
// switching them on changes only the check mark, and the seconds return at the next tick.
void ToggleShowSeconds(HWND hwnd) {
  if (g_clockState.showSeconds == 1) {
    CheckMenuItem(GetMenu(hwnd), IDM_SHOW_SECONDS, MF_BYCOMMAND | MF_UNCHECKED);
    g_clockState.relayoutPending = 1;
    g_clockState.showSeconds = 0;
    InvalidateRect(hwnd, nullptr, FALSE);
  } else {
    CheckMenuItem(GetMenu(hwnd), IDM_SHOW_SECONDS, MF_BYCOMMAND | MF_CHECKED);
    g_clockState.showSeconds = 1;
  }
}

void ToggleChime(HWND hwnd) {
  if (g_clockState.chimeOn == 1) {
    CheckMenuItem(GetMenu(hwnd), IDM_CHIME, MF_BYCOMMAND | MF_UNCHECKED);
    g_clockState.chimeOn = 0;
  } else {
    CheckMenuItem(GetMenu(hwnd), IDM_CHIME, MF_BYCOMMAND | MF_CHECKED);
    g_clockState.chimeOn = 1;
  }
}

void OnCommand(HWND hwnd, WPARAM id) {
  switch (id) {
    case IDM_HELP_INDEX:
      // The bare name: the help engine searches for it.
      WinHelp(hwnd, "ZONALUME.HLP", HELP_INDEX, 0);
      break;
    case IDM_HELP_USING_ALT:
    case IDM_HELP_USING:
      WinHelp(hwnd, "WINHELP.HLP", HELP_INDEX, 0);
      break;
    case IDM_ABOUT:
      DialogBox(s_instance, "ABOUT", hwnd, s_aboutProc);
      break;
    case IDM_LOCATION:
      DialogBox(s_instance, "LOCATION", hwnd, s_locationProc);
      break;
    case IDM_SHOW_SECONDS:
      ToggleShowSeconds(hwnd);
      break;
    case IDM_CHIME:
      ToggleChime(hwnd);
      break;
  }
}

}  // namespace

LRESULT WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      s_instance = cs->hInstance;
      s_aboutProc = MakeProcInstance(ABOUTDLGPROC, s_instance);
      s_locationProc = MakeProcInstance(LOCATIONDLGPROC, s_instance);
      return 0;
    }
    case WM_TIMER:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      PaintClock(hwnd, hdc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_COMMAND:
      OnCommand(hwnd, wParam);
      return 0;
    case WM_TOOLTIPOPENING:
      // Between paints: the date at this second.
      SetClockTooltip(hwnd, PlaceClockAt(ClockNow()).date);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, CLOCK_TIMER_ID);
      WinHelp(hwnd, g_clockState.helpPath, HELP_QUIT, 0);
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
