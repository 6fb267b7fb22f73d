// The metrics this driver reports to the model: the layer's values scaled to the desktop's
// resolution, with the border and caption of the running window manager where it tells them.
#pragma once

#include <optional>

#include "platform/drivers/driver.h"

namespace platform::fltk {

// Found once, after the X display is open.
const Metrics& TheDisplayMetrics();

// The desktop's resolution (Xft.dpi, else 96), read once after the X display is open.
int TheDisplayDpi();
// A size in pixels at 96 dpi, scaled to the desktop's resolution and rounded to a pixel.
int ScaledPixels(int pixels96);
// The whole multiple of 96 dpi nearest the desktop's resolution, at least 1: the factor by
// which pixel images are enlarged (each pixel repeated, so they do not blur).
int WholeScale();

// The resolution an Xft.dpi resource value gives, in whole dots per inch: 96 when the value
// is missing or not a plausible number.
int DpiFromResource(const char* value);

// The frame a window manager draws around a window: _NET_FRAME_EXTENTS.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// `scaled` with the border and caption taken from the window manager's frame: the border is
// the frame's bottom edge (and its sides), the caption what the top edge holds above it. A
// frame that cannot be read that way leaves `scaled` as it is.
Metrics WithFrame(Metrics scaled, const FrameExtents& frame);

}  // namespace platform::fltk
