// Our own addition to the platform: a tooltip over a window's client area, the small box of
// text the display shows when the pointer rests there. The platform keeps the text and tells
// the display only when it changes, so a program may set it at every paint; a tooltip that is
// open when the text changes shows the new text.
#pragma once

#include "platform/api/win_api.h"

// Sets the text of `hwnd`'s tooltip (null or empty: no tooltip). Returns FALSE when `hwnd`
// is no top-level window.
BOOL SetWindowTooltip(HWND hwnd, LPCSTR text);
