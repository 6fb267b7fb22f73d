// Our own addition to the platform: a tooltip over a window's client area, the small box of
// text the display shows when the pointer rests there. The platform keeps the text and tells
// the display only when it changes, so a program may set it at every paint; a tooltip that is
// open when the text changes shows the new text.
//
// A text that costs something to make need not be made before anybody looks: when the pointer
// comes over the client area, before the tooltip opens, the window is sent WM_TOOLTIPOPENING,
// and IsTooltipWanted says whether the pointer is still there (the tooltip open or about to
// open), so that a paint updates the text only then.
#pragma once

#include "platform/api/win_api.h"

// Sent (not posted) to a top-level window when the pointer comes over its client area, before
// its tooltip opens; wParam and lParam are 0. The window sets its text then.
constexpr UINT WM_TOOLTIPOPENING = 0x03F0;

// Whether the pointer is over `hwnd`'s client area, where its tooltip is open or about to open.
BOOL IsTooltipWanted(HWND hwnd);

// Sets the text of `hwnd`'s tooltip (null or empty: no tooltip). Returns FALSE when `hwnd`
// is no top-level window.
BOOL SetWindowTooltip(HWND hwnd, LPCSTR text);
