// The client area of a top-level window: shows the drawing of the model's last paint.
//
// It keeps that drawing and repaints it on every expose without asking the model; before the
// first paint, and wherever the paint does not reach, it shows the window's background. A new
// paint damages only where it differs from the one shown (ChangedAreas), and draw() paints
// there alone, under the clip FLTK sets to that damage: the rest of the window's pixels are
// not sent to the X server again.
#pragma once

#include <FL/Fl_Widget.H>

#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

class ClientView : public Fl_Widget {
 public:
  ClientView(int x, int y, int w, int h, Fl_Color background);

  // Replaces the retained drawing and damages the pixels that change.
  void SetOps(std::vector<DrawOp> ops);

 protected:
  void draw() override;
  // Takes the pointer's entering and leaving, as FLTK's Fl_Box does, so that the toolkit
  // opens the view's tooltip; every other event goes on.
  int handle(int event) override;

 private:
  // Draws what lies in `area` (window coordinates); with `cells`, of each text only the
  // glyphs whose ink reaches into it.
  void DrawArea(const Rect& area, bool cells) const;

  std::vector<DrawOp> ops_;
  // The rectangles (window coordinates) the paints since the last draw changed, when that is
  // all that needs drawing: empty when the view was damaged otherwise (an expose, a resize).
  std::vector<Rect> changed_;
};

}  // namespace platform::fltk
