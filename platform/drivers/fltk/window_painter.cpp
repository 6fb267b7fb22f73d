// fl_xftfont, the Xft font of FLTK's current font, is declared only for code that defines
// FL_INTERNALS; it is part of FLTK 1.3's ABI.
#define FL_INTERNALS 1

#include "platform/drivers/fltk/window_painter.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xft/Xft.h>

#include <vector>

namespace platform::fltk {
namespace {

uchar Red(std::uint32_t rgb) {
  return static_cast<uchar>(rgb >> 16);
}
uchar Green(std::uint32_t rgb) {
  return static_cast<uchar>(rgb >> 8);
}
uchar Blue(std::uint32_t rgb) {
  return static_cast<uchar>(rgb);
}

}  // namespace

bool WindowPainter::Available() {
  return fl_display != nullptr && fl_xftfont != nullptr;
}

void WindowPainter::UseWindow(unsigned long window) {
  if (window_ == window) return;
  Release();
  window_ = window;
}

void WindowPainter::Fill(unsigned long window, const Rect& rect, std::uint32_t rgb) {
  if (rect.width <= 0 || rect.height <= 0) return;
  UseWindow(window);
  if (gc_ == nullptr) gc_ = XCreateGC(fl_display, window, 0, nullptr);
  // Xlib sends the colour only when it differs from the context's last one.
  XSetForeground(fl_display, gc_, fl_xpixel(Red(rgb), Green(rgb), Blue(rgb)));
  XFillRectangle(fl_display, window, gc_, rect.x, rect.y, static_cast<unsigned>(rect.width),
                 static_cast<unsigned>(rect.height));
}

void WindowPainter::Text(unsigned long window, const Rect& clip, int x, int y, std::uint32_t rgb,
                         std::string_view text) {
  if (text.empty() || clip.width <= 0 || clip.height <= 0) return;
  UseWindow(window);
  if (draw_ == nullptr) {
    draw_ = XftDrawCreate(fl_display, window, fl_visual->visual, fl_colormap);
    if (draw_ == nullptr) return;
  }
  // Xft sends a new clip only when it differs from the drawing's last one.
  XRectangle rect{static_cast<short>(clip.x), static_cast<short>(clip.y),
                  static_cast<unsigned short>(clip.width),
                  static_cast<unsigned short>(clip.height)};
  XftDrawSetClipRectangles(draw_, 0, 0, &rect, 1);

  // The colour as FLTK gives it to Xft.
  XftColor color;
  color.pixel = fl_xpixel(Red(rgb), Green(rgb), Blue(rgb));
  color.color.red = static_cast<unsigned short>(Red(rgb) * 0x101);
  color.color.green = static_cast<unsigned short>(Green(rgb) * 0x101);
  color.color.blue = static_cast<unsigned short>(Blue(rgb) * 0x101);
  color.color.alpha = 0xFFFF;

  // The characters as FLTK decodes them (it hands Xft the same 32-bit characters).
  constexpr unsigned kOnStack = 64;
  wchar_t onStack[kOnStack];
  const auto length = static_cast<unsigned>(text.size());
  unsigned count = fl_utf8towc(text.data(), length, onStack, kOnStack);
  const wchar_t* characters = onStack;
  std::vector<wchar_t> onHeap;
  if (count >= kOnStack) {
    onHeap.resize(count + 1);
    count = fl_utf8towc(text.data(), length, onHeap.data(), count + 1);
    characters = onHeap.data();
  }
  static_assert(sizeof(wchar_t) == sizeof(FcChar32));
  XftDrawString32(draw_, &color, static_cast<XftFont*>(fl_xftfont), x, y,
                  reinterpret_cast<const FcChar32*>(characters), static_cast<int>(count));
}

void WindowPainter::Release() {
  if (draw_ != nullptr) XftDrawDestroy(draw_);
  if (gc_ != nullptr) XFreeGC(fl_display, gc_);
  draw_ = nullptr;
  gc_ = nullptr;
  window_ = 0;
}

}  // namespace platform::fltk
