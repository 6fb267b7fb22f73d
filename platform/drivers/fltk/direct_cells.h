// The tick's changed cells drawn straight into the main window's X window, the one switch
// between that and FLTK's own drawing of them (ClientView::draw under the damage region).
//
// Both give the same pixels and damage the same area; the direct way costs a tick about a
// seventh fewer instructions (docs/PERFORMANCE.md, "Today's figures"). It
// holds only for FLTK 1.3 drawing text through Xft: it reads FLTK's current Xft font
// (fl_xftfont, declared only under FL_INTERNALS) and replaces Fl_Window::flush for a paint
// that changed only cells. Anywhere else it steps aside, and FLTK draws the cells itself.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Window.H>

#include <memory>

namespace platform::fltk {

// The switch: whether the main window draws its changed cells itself. Off for FLTK 1.4 on,
// whose drawing has other internals. With it off under FLTK 1.3, a tick is 19,700
// instructions against 16,900 (xclock: 18,700), the paint reaches the server 0.03-0.11 ms later,
// and under LANG=C the CPU a minute with nothing watching was 16.6 ms against xclock's 14.3
// (docs/PERFORMANCE.md, "Before the first paint"): so it stays on there.
inline constexpr bool kDirectCells = FL_API_VERSION < 10400;

class ClientView;
class DirectPainter;
struct DirectPainterDelete {
  void operator()(DirectPainter* painter) const;
};
using DirectPainterPtr = std::unique_ptr<DirectPainter, DirectPainterDelete>;

DirectPainterPtr MakeDirectPainter();
// Draws the changed cells of `view`, a child of `window`, with `painter` when they are all the
// window has to draw, and returns true; false, having drawn nothing, otherwise.
bool DrawCellsDirect(Fl_Window& window, ClientView* view, DirectPainter& painter);
// Lets go of the painter's X resources: before its window is destroyed.
void ReleasePainter(DirectPainter& painter);

// `Base` (an Fl_Window) whose flush draws the changed cells straight into the X window.
template <class Base>
class DirectCellsWindow : public Base {
 public:
  using Base::Base;
  ~DirectCellsWindow() override { ReleasePainter(*painter_); }

  // The client view whose cells are drawn so.
  void DrawCellsOf(ClientView* view) { view_ = view; }

  void flush() override {
    if (!DrawCellsDirect(*this, view_, *painter_)) Base::flush();
  }
  void hide() override {
    ReleasePainter(*painter_);
    Base::hide();
  }

 private:
  ClientView* view_ = nullptr;
  DirectPainterPtr painter_ = MakeDirectPainter();
};

}  // namespace platform::fltk
