// Fl_X, the window's X resources (its back buffer and damage region), is declared only for
// code that defines FL_INTERNALS; its members are part of FLTK 1.3's ABI.
#define FL_INTERNALS 1

#include "platform/drivers/fltk/back_buffer_copy.h"

#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

namespace platform::fltk {

bool CopyChangedFromBackBuffer(Fl_Double_Window& window, const std::vector<Rect>& rects,
                               const std::function<void()>& draw) {
  Fl_X* native = Fl_X::i(&window);
  // A new back buffer (backbuffer_bad, or none yet) does not hold the frame on screen.
  if (native == nullptr || !native->other_xid || native->backbuffer_bad) return false;
  window.make_current();
  fl_clip_region(native->region);  // the clip stack takes the region
  native->region = nullptr;
  fl_window = native->other_xid;
  draw();
  fl_window = native->xid;
  fl_clip_region(nullptr);
  // The back buffer is never obscured, so a copy from it exposes nothing: without graphics
  // exposures the server sends no NoExpose event back for each copy.
  XSetGraphicsExposures(fl_display, fl_gc, False);
  for (const Rect& r : rects) {
    XCopyArea(fl_display, native->other_xid, native->xid, fl_gc, r.x, r.y,
              static_cast<unsigned>(r.width), static_cast<unsigned>(r.height), r.x, r.y);
  }
  XSetGraphicsExposures(fl_display, fl_gc, True);  // FLTK's own copies keep theirs
  return true;
}

}  // namespace platform::fltk
