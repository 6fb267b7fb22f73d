// The identifiers the resources and the program share: the main menu's command ids and the
// control ids of the two dialog templates, "LOCATION" and "ABOUT".
#pragma once

// Main menu commands (WM_COMMAND's wParam).
inline constexpr unsigned IDM_HELP_INDEX = 1;
inline constexpr unsigned IDM_HELP_USING_ALT = 4;  // same action as IDM_HELP_USING; no menu item
inline constexpr unsigned IDM_HELP_USING = 5;
inline constexpr unsigned IDM_ABOUT = 6;
inline constexpr unsigned IDM_LOCATION = 1000;
inline constexpr unsigned IDM_SHOW_SECONDS = 2001;
inline constexpr unsigned IDM_CHIME = 2002;

// "LOCATION"
inline constexpr int IDC_LOC_LIST = 200;
inline constexpr int IDC_LOC_OK = 201;
inline constexpr int IDC_LOC_CANCEL = 202;

// "ABOUT"
inline constexpr int IDC_ABOUT_TITLE = 301;
inline constexpr int IDC_ABOUT_CREDIT = 302;
inline constexpr int IDC_ABOUT_CONTACT = 303;
inline constexpr int IDC_ABOUT_OK = 304;
inline constexpr int IDC_ABOUT_MAKER = 305;
inline constexpr int IDC_ABOUT_CONTACT2 = 306;
inline constexpr int IDC_ABOUT_ICON_LEFT = 307;
inline constexpr int IDC_ABOUT_ICON_RIGHT = 308;
