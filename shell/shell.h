// The pieces of the application shell, each in its own file.
#pragma once

#include <chrono>

#include "core/place_date.h"
#include "platform/api/win_api.h"

// The program's name: its class name, the first part of its title and its message boxes'
// caption.
inline constexpr char kAppName[] = "Zonalume";

// The id of the main window's one-second timer.
inline constexpr unsigned CLOCK_TIMER_ID = 1;

// The module instance of the program, kept by WinMain for the help path.
extern HINSTANCE g_hInstance;

// wnd_proc.cpp: the main window's procedure.
LRESULT WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// paint_clock.cpp: one WM_PAINT of the main window, and its two helpers; the time now, as the
// program reads it (GetUtcSeconds); and the tooltip's text (the date and zone at the place, and
// the line about the system clock), made when the tooltip is about to open
// (WM_TOOLTIPOPENING) and at each paint while it is open.
void PaintClock(HWND hwnd, HDC hdc);
void FitWindowToTitle(HWND hwnd, HDC hdc);
void FillClientWhite(HWND hwnd, HDC hdc);
std::chrono::sys_seconds ClockNow();
void SetClockTooltip(HWND hwnd, const PlaceDateParts& date);

// clock_note.cpp: the tooltip's line about the system clock, or empty while it can be trusted
// to the second. Reads the system's status at most once a minute, by the instant given.
const char* ClockNote(std::chrono::sys_seconds now);

// help_path.cpp. The buffer holds kHelpPathSize bytes.
inline constexpr int kHelpPathSize = 128;
void BuildHelpPath(char* buffer);
// Replaces the program's file name in `path` (a NUL-terminated path within kHelpPathSize bytes)
// by "zonalume.hlp", or by "?" when the result would not fit in 127 characters.
void ReplaceProgramNameWithHelpFile(char* path);

// command_line.cpp: "c" toggles the chime, "s" toggles the seconds; nothing else counts.
inline constexpr int kMaxCommandLine = 127;
void ApplyCommandLine(HWND hwnd, LPCSTR lpCmdLine);
