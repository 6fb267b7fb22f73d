// Command identifiers of the main window's menu, and the clock timer's id.
#pragma once

inline constexpr unsigned IDM_HELP_INDEX = 1;
inline constexpr unsigned IDM_HELP_USING_ALT = 4;  // same action as IDM_HELP_USING; no menu item
inline constexpr unsigned IDM_HELP_USING = 5;
inline constexpr unsigned IDM_ABOUT = 6;
inline constexpr unsigned IDM_LOCATION = 1000;
inline constexpr unsigned IDM_SHOW_SECONDS = 2001;
inline constexpr unsigned IDM_CHIME = 2002;

inline constexpr unsigned CLOCK_TIMER_ID = 1;
