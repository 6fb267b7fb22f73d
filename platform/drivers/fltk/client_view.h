// The client area of a top-level window: shows the drawing of the model's last paint.
//
// It keeps that drawing and repaints it on every expose without asking the model; before the
// first paint, and wherever the paint does not reach, it shows the window's background.
#pragma once

#include <FL/Fl_Widget.H>

#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

class ClientView : public Fl_Widget {
 public:
  ClientView(int x, int y, int w, int h, Fl_Color background);

  // Replaces the retained drawing and schedules a redraw.
  void SetOps(std::vector<DrawOp> ops);

 protected:
  void draw() override;

 private:
  void DrawText(const DrawOp& op) const;

  std::vector<DrawOp> ops_;
};

}  // namespace platform::fltk
