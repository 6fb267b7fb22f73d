#include "platform/drivers/fltk/geometry.h"

#include <algorithm>

#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/window_metrics.h"

namespace platform::fltk {

// The FLTK window holds the menu bar: only the border and the caption are the window manager's.
Rect InnerFromFrame(const Rect& frame) {
  Rect inner = ClientWithin(frame, TheDisplayMetrics(), true, false);
  inner.x += frame.x;
  inner.y += frame.y;
  inner.width = std::max(1, inner.width);
  inner.height = std::max(1, inner.height);
  return inner;
}

Rect FrameFromInner(const Rect& inner) {
  return FrameAround(inner, TheDisplayMetrics(), true, false);
}

}  // namespace platform::fltk
