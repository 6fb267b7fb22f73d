// Fills and text drawn straight into one window, as FLTK draws them (the same colour, font,
// glyphs and place give the same pixels), with a graphics context and an Xft drawing kept for
// the window. FLTK's own, shared by every window, are set up again for each use: its text
// drawing makes the X server free and create a picture and set its clip for every text, and
// taking a window as FLTK's current one resets the clip of its graphics context.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/drivers/driver.h"

struct _XftDraw;
struct _XGC;

namespace platform::fltk {

class WindowPainter {
 public:
  WindowPainter() = default;
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;
  ~WindowPainter() { Release(); }

  // Whether text can be drawn this way: FLTK draws it through Xft, and a font is current.
  static bool Available();
  // Fills `rect` (window coordinates) of `window` with the colour `rgb`.
  void Fill(unsigned long window, const Rect& rect, std::uint32_t rgb);
  // Draws `text` (as FLTK takes it: UTF-8, other bytes as single characters) in FLTK's current
  // font and the colour `rgb`, the pen at `x` on the baseline `y`, into `window`, nothing
  // outside `clip` (window coordinates). Available() must hold.
  void Text(unsigned long window, const Rect& clip, int x, int y, std::uint32_t rgb,
            std::string_view text);
  // Lets go of the window: must come before the window is destroyed, as the X server frees
  // the drawing's picture with it.
  void Release();

 private:
  void UseWindow(unsigned long window);

  unsigned long window_ = 0;
  _XGC* gc_ = nullptr;
  _XftDraw* draw_ = nullptr;
};

}  // namespace platform::fltk
