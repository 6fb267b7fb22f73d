// The layer's metrics at any resolution, and the one rule for a window's rectangle: its client
// area plus a border on each side, the caption above and the menu bar below the caption. The
// model sizes windows with it; the drivers use it to find the client area of a frame.
#pragma once

#include "platform/drivers/driver.h"

namespace platform {

inline constexpr int kDefaultDpi = 96;

// The 96-dpi metrics scaled to `dpi` (rounded to whole pixels; at least one pixel each);
// 96 gives Metrics{} unchanged. The font's height stays the sum of its ascent and descent.
Metrics ScaledMetrics(int dpi);

// The client area of a window whose outer rectangle is `frame`, relative to the frame's
// top-left corner; width and height are never negative.
Rect ClientWithin(const Rect& frame, const Metrics& m, bool caption, bool menuBar);

// The outer rectangle of a window whose client area is `client` (in the same coordinates as
// the result); the inverse of ClientWithin for a client of positive size.
Rect FrameAround(const Rect& client, const Metrics& m, bool caption, bool menuBar);

}  // namespace platform
