// Control identifiers of the two dialog templates, "LOCATION" and "ABOUT".
#pragma once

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
