// The client area of a top-level window: shows the drawing of the model's last paint.
//
// It keeps that drawing and repaints it on every expose without asking the model; before the
// first paint, and wherever the paint does not reach, it shows the window's background. A new
// paint redraws only where it differs from the one shown (ChangedAreas): the rest of the
// window's pixels are not sent to the X server again.
#pragma once

#include <FL/Fl_Widget.H>

#include <vector>

#include "platform/drivers/driver.h"
#include "platform/drivers/fltk/window_painter.h"

namespace platform::fltk {

class ClientView : public Fl_Widget {
 public:
  ClientView(int x, int y, int w, int h, Fl_Color background);

  // Replaces the retained drawing and schedules a redraw of the pixels that change.
  void SetOps(std::vector<DrawOp> ops);
  // The rectangles (window coordinates) the paints since the last draw changed, when that is
  // all that needs drawing: empty when the view was damaged otherwise (an expose, a resize).
  const std::vector<Rect>& ChangedRects() const { return changed_; }
  // Draws the changed rectangles straight into the window, and returns true; returns false,
  // having drawn nothing, when it cannot (no changes, or the text is not drawn through Xft).
  bool DrawChanges();
  // Lets go of the window's X resources: before the window is destroyed.
  void ReleaseWindow();

 protected:
  void draw() override;
  // Takes the pointer's entering and leaving, as FLTK's Fl_Box does, so that the toolkit
  // opens the view's tooltip; every other event goes on.
  int handle(int event) override;

 private:
  void DrawText(const DrawOp& op) const;

  std::vector<DrawOp> ops_;
  std::vector<Rect> changed_;
  WindowPainter painter_;
};

}  // namespace platform::fltk
