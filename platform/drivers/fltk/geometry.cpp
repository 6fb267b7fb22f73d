#include "platform/drivers/fltk/geometry.h"

#include <algorithm>

#include "platform/model/system_metrics.h"

namespace platform::fltk {

namespace m = platform::metrics;

Rect InnerFromFrame(const Rect& frame) {
  Rect inner;
  inner.x = frame.x + m::kBorderWidth;
  inner.y = frame.y + m::kBorderHeight + m::kCaptionHeight;
  inner.width = std::max(1, frame.width - 2 * m::kBorderWidth);
  inner.height = std::max(1, frame.height - 2 * m::kBorderHeight - m::kCaptionHeight);
  return inner;
}

Rect FrameFromInner(const Rect& inner) {
  Rect frame;
  frame.x = inner.x - m::kBorderWidth;
  frame.y = inner.y - m::kBorderHeight - m::kCaptionHeight;
  frame.width = inner.width + 2 * m::kBorderWidth;
  frame.height = inner.height + 2 * m::kBorderHeight + m::kCaptionHeight;
  return frame;
}

}  // namespace platform::fltk
