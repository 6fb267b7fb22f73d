// fl_xftfont, the Xft font of FLTK's current font, is declared only for code that defines
// FL_INTERNALS; it is part of FLTK 1.3's ABI.
#define FL_INTERNALS 1

#include "platform/drivers/fltk/direct_cells.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xft/Xft.h>

#include <vector>

#include "platform/drivers/fltk/client_view.h"
#include "platform/drivers/fltk/script_text_direct.h"
#include "platform/drivers/fltk/system_font.h"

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

// Fills and text drawn straight into one window, as FLTK draws them (the same colour, font,
// glyphs and place give the same pixels), with a graphics context and an Xft drawing kept for
// the window. FLTK's own, shared by every window, are set up again for each use: its text
// drawing makes the X server set a picture's clip for every text, and taking a window as
// FLTK's current one sets the clip of its graphics context.
class DirectPainter final : public CellPainter {
 public:
  ~DirectPainter() override { Release(); }

  void UseWindow(Window window) {
    if (window_ == window) return;
    Release();
    window_ = window;
  }

  void Fill(const Rect& rect, std::uint32_t rgb) override {
    if (gc_ == nullptr) gc_ = XCreateGC(fl_display, window_, 0, nullptr);
    // Xlib sends the colour only when it differs from the context's last one.
    XSetForeground(fl_display, gc_, fl_xpixel(Red(rgb), Green(rgb), Blue(rgb)));
    XFillRectangle(fl_display, window_, gc_, rect.x, rect.y, static_cast<unsigned>(rect.width),
                   static_cast<unsigned>(rect.height));
  }

  // In FLTK's current font, which DrawCellsDirect has checked is an Xft one.
  void Text(const Rect& clip, bool, int x, int y, std::uint32_t rgb,
            std::string_view text) override {
    if (text.empty() || clip.width <= 0 || clip.height <= 0) return;
    if (draw_ == nullptr) {
      draw_ = XftDrawCreate(fl_display, window_, fl_visual->visual, fl_colormap);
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

    // Text the font alone cannot draw goes through the same layout the toolkit's text does.
    if (NeedsTextModule(text) && DrawWithTextModule(draw_, color, text, x, y)) return;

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

  // Must come before the window is destroyed, as the X server frees the drawing's picture
  // with it.
  void Release() {
    if (draw_ != nullptr) XftDrawDestroy(draw_);
    if (gc_ != nullptr) XFreeGC(fl_display, gc_);
    draw_ = nullptr;
    gc_ = nullptr;
    window_ = 0;
  }

 private:
  Window window_ = 0;
  GC gc_ = nullptr;
  XftDraw* draw_ = nullptr;
};

void DirectPainterDelete::operator()(DirectPainter* painter) const {
  delete painter;
}

DirectPainterPtr MakeDirectPainter() {
  return DirectPainterPtr(new DirectPainter);
}

void ReleasePainter(DirectPainter& painter) {
  painter.Release();
}

bool DrawCellsDirect(Fl_Window& window, ClientView* view, DirectPainter& painter) {
  // The changed cells are all there is to draw when the only damage is the client view's
  // paint: no expose, no resize, no other widget to redraw. (The window's damage region,
  // which holds them too, is replaced at its next damage.)
  if (view == nullptr || !window.shown() || window.damage() != FL_DAMAGE_CHILD ||
      !view->OnlyCellsChanged()) {
    return false;
  }
  for (int index = 0; index < window.children(); ++index) {
    if (window.child(index) != view && window.child(index)->damage() != 0) return false;
  }
  UseSystemFont();
  if (fl_display == nullptr || fl_xftfont == nullptr) return false;
  painter.UseWindow(fl_xid(&window));
  view->DrawCells(painter);
  view->clear_damage();
  return true;
}

}  // namespace platform::fltk
