// The system font and the system metrics of this platform: fixed, documented values.
//
// The FLTK driver draws the system font so that it has these metrics, and the non-client
// sizes are chosen so that a window sized by caption text x average width + 3 caption buttons
// shows its whole title under a common window manager (openbox's default theme).
#pragma once

namespace platform::metrics {

// The system font: every window and dialog uses it.
inline constexpr int kFontHeight = 17;  // tmHeight: ascent + descent
inline constexpr int kFontAscent = 13;
inline constexpr int kFontDescent = 4;
inline constexpr int kFontAveCharWidth = 8;  // tmAveCharWidth
inline constexpr int kFontMaxCharWidth = 14;

// Non-client parts of an overlapped window, in pixels. The model's window rectangle is the
// client area plus a border on each side, the caption above and the menu bar below it.
inline constexpr int kBorderWidth = 1;          // SM_CXBORDER
inline constexpr int kBorderHeight = 1;         // SM_CYBORDER
inline constexpr int kCaptionHeight = 19;       // SM_CYCAPTION
inline constexpr int kCaptionButtonWidth = 34;  // SM_CXSIZE
inline constexpr int kMenuHeight = 25;          // SM_CYMENU

// Dialog base units: x pixels = x * kDialogBaseX / 4, y pixels = y * kDialogBaseY / 8.
inline constexpr int kDialogBaseX = kFontAveCharWidth;
inline constexpr int kDialogBaseY = kFontHeight;

}  // namespace platform::metrics
