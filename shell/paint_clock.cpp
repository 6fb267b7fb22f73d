// One paint of the main window: the chime, the re-title and re-size after a change, and the
// clock text centred at the top of a white client area.
#include <cstdio>

#include "core/clock_state.h"
#include "core/location_table.h"
#include "core/place_clock.h"
#include "core/text_length.h"
#include "platform/api/system_clock.h"
#include "platform/api/tooltip.h"
#include "shell/shell.h"

void FitWindowToTitle(HWND hwnd, HDC hdc) {
  // "Zonalume - " and a name of at most 79 characters.
  char title[sizeof kAppName + 3 + 80];
  const char* name = "";
  if (g_clockState.currentIndex >= 0 && g_clockState.currentIndex < g_locationTable.count) {
    name = g_locationTable.records[g_clockState.currentIndex].name;
  }
  std::snprintf(title, sizeof title, "%s - %.79s", kAppName, name);
  g_clockState.titleLength = static_cast<std::int16_t>(CharacterCount(title));
  SetWindowText(hwnd, title);

  TEXTMETRIC tm;
  GetTextMetrics(hdc, &tm);
  // Wide enough for the whole title beside the caption buttons (a wide East Asian character
  // counts as two); tall enough for the caption, the menu bar and one and a half lines of text.
  int width = 2 * GetSystemMetrics(SM_CXBORDER) + 3 * GetSystemMetrics(SM_CXSIZE) +
              static_cast<int>(TitleColumns(title)) * tm.tmAveCharWidth;
  int frame = 2 * GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION) +
              GetSystemMetrics(SM_CYMENU);
  int height = static_cast<int>(static_cast<float>(frame) + 1.5f * static_cast<float>(tm.tmHeight));
  SetWindowPos(hwnd, 0, 0, 0, width, height, SWP_NOMOVE);
  g_clockState.relayoutPending = 0;
}

void FillClientWhite(HWND hwnd, HDC hdc) {
  RECT rect;
  GetClientRect(hwnd, &rect);
  FillRect(hdc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

std::chrono::sys_seconds ClockNow() {
  return std::chrono::sys_seconds{std::chrono::seconds{GetUtcSeconds()}};
}

void SetClockTooltip(HWND hwnd, const PlaceDateParts& date) {
  const char* note = g_clockState.clockNote;
  char tooltip[sizeof(PlaceDateText::text) + sizeof(g_clockState.clockNote) + 1];
  std::snprintf(tooltip, sizeof tooltip, "%s%s%s", PlaceDate(date).text, *note ? "\n" : "", note);
  SetWindowTooltip(hwnd, tooltip);
}

void PaintClock(HWND hwnd, HDC hdc) {
  // The clock is read once: the digits, the chime, the tooltip's date and the system clock's
  // schedule all follow that one second.
  const std::chrono::sys_seconds now = ClockNow();
  const PlaceClock clock = PlaceClockAt(now);
  // Any paint that falls on a shown full hour beeps.
  if (clock.chime) {
    MessageBeep(0);
  }
  // The system clock's status is read on its own schedule, whether or not the tooltip shows;
  // the tooltip's text follows the time only while it is open or about to open.
  ClockNote(now);
  if (IsTooltipWanted(hwnd)) SetClockTooltip(hwnd, clock.date);

  // The text goes into the rectangle taken before any resize; the resize repaints the window,
  // and that paint uses the new rectangle.
  RECT rect;
  GetClientRect(hwnd, &rect);
  if (g_clockState.relayoutPending == 1) {
    FitWindowToTitle(hwnd, hdc);
  }
  FillClientWhite(hwnd, hdc);
  DrawText(hdc, clock.text.text, -1, &rect, DT_CENTER | DT_NOCLIP);
}
