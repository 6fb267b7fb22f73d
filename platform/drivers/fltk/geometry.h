// Conversions between the model's outer window rectangle and the FLTK window that stands for
// it. The model counts a border on each side and a caption above; the real window manager
// draws those itself, so the FLTK window holds only the menu bar and the client area.
#pragma once

#include "platform/drivers/driver.h"

namespace platform::fltk {

// The FLTK window's rectangle (screen pixels) for the model's outer `frame`. Width and height
// are at least 1 pixel, whatever the frame.
Rect InnerFromFrame(const Rect& frame);

// The model's outer rectangle for an FLTK window at `inner`; the inverse of InnerFromFrame
// for frames larger than the non-client parts.
Rect FrameFromInner(const Rect& inner);

}  // namespace platform::fltk
