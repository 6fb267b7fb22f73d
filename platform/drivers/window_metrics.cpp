/*
 * Scales the metrics in integer arithmetic and converts between frame and client rectangles, both
 * conversions taking the height above the client from one helper so that they stay in step.
 */
#include "platform/drivers/window_metrics.h"

#include <algorithm>

namespace platform {
namespace {

int Scale(int pixels96, int dpi) {
  // Rounded to the nearest pixel; 1 at least, so a border never disappears.
  return std::max(1, (pixels96 * dpi + kDefaultDpi / 2) / kDefaultDpi);
}

int TopOf(const Metrics& m, bool caption, bool menuBar) {
  return m.borderHeight + (caption ? m.captionHeight : 0) + (menuBar ? m.menuHeight : 0);
}

}  // namespace

Metrics ScaledMetrics(int dpi) {
  const Metrics d;
  if (dpi == kDefaultDpi || dpi <= 0) return d;
  Metrics m;
  m.fontAscent = Scale(d.fontAscent, dpi);
  m.fontDescent = Scale(d.fontDescent, dpi);
  // Summed from the rounded parts, because rounding the whole can differ: at 120 dpi, 2 and 2
  // become 3 + 3 = 6, while 4 becomes 5.
  m.fontHeight = m.fontAscent + m.fontDescent;
  m.aveCharWidth = Scale(d.aveCharWidth, dpi);
  m.maxCharWidth = Scale(d.maxCharWidth, dpi);
  m.borderWidth = Scale(d.borderWidth, dpi);
  m.borderHeight = Scale(d.borderHeight, dpi);
  m.captionHeight = Scale(d.captionHeight, dpi);
  m.captionButtonWidth = Scale(d.captionButtonWidth, dpi);
  m.menuHeight = Scale(d.menuHeight, dpi);
  return m;
}

Rect ClientWithin(const Rect& frame, const Metrics& m, bool caption, bool menuBar) {
  Rect c;
  c.x = m.borderWidth;
  c.y = TopOf(m, caption, menuBar);
  // Once clamped to 0, the frame's size can't be recovered by FrameAround.
  c.width = std::max(0, frame.width - 2 * m.borderWidth);
  c.height = std::max(0, frame.height - c.y - m.borderHeight);
  return c;
}

Rect FrameAround(const Rect& client, const Metrics& m, bool caption, bool menuBar) {
  const int top = TopOf(m, caption, menuBar);
  // A client from ClientWithin gives a frame at 0,0, since its origin is relative to the frame.
  return Rect{client.x - m.borderWidth, client.y - top, client.width + 2 * m.borderWidth,
              client.height + top + m.borderHeight};
}

}  // namespace platform
