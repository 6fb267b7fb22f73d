// The client area of a top-level window: shows the drawing of the model's last paint.
//
// It keeps that drawing and repaints it on every expose without asking the model; before the
// first paint, and wherever the paint does not reach, it shows the window's background. A new
// paint damages only where it differs from the one shown (ChangedAreas), and draw() paints
// there alone, under the clip FLTK sets to that damage: the rest of the window's pixels are
// not sent to the X server again.
#pragma once

#include <FL/Fl_Widget.H>

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

// Where the view's pixels go: FLTK's drawing calls, or straight into the X window
// (direct_cells.h). Rectangles are in window coordinates; both give the same pixels.
class CellPainter {
 public:
  virtual ~CellPainter() = default;
  virtual void Fill(const Rect& rect, std::uint32_t rgb) = 0;
  // `text` in the system font (current), the pen at `x` on the baseline `y`, nothing outside
  // `clip`; `narrowed` when `clip` is narrower than the area being drawn (the operation's own
  // rectangle), which FLTK's clip to that area does not hold by itself.
  virtual void Text(const Rect& clip, bool narrowed, int x, int y, std::uint32_t rgb,
                    std::string_view text) = 0;
};

class ClientView : public Fl_Widget {
 public:
  ClientView(int x, int y, int w, int h, Fl_Color background);

  // Replaces the retained drawing and damages the pixels that change.
  void SetOps(std::vector<DrawOp> ops);
  // Called with true when the pointer comes over the view, false when it leaves.
  void OnPointer(std::function<void(bool inside)> onPointer) { onPointer_ = std::move(onPointer); }
  // Whether the paints' changed cells are all the view has to draw (no expose, no resize).
  bool OnlyCellsChanged() const { return damage() == FL_DAMAGE_USER1 && !changed_.empty(); }
  // Draws the changed cells with `painter` and takes them as drawn; OnlyCellsChanged must hold.
  void DrawCells(CellPainter& painter);

 protected:
  void draw() override;
  // Takes the pointer's entering and leaving, as FLTK's Fl_Box does, so that the toolkit
  // opens the view's tooltip, and tells OnPointer's function; every other event goes on.
  int handle(int event) override;

 private:
  // Draws what lies in `area` (window coordinates) with `painter`; with `cells`, of each text
  // only the glyphs whose ink reaches into it.
  void DrawArea(const Rect& area, bool cells, CellPainter& painter) const;

  std::vector<DrawOp> ops_;
  std::function<void(bool)> onPointer_;
  // The rectangles (window coordinates) the paints since the last draw changed, when that is
  // all that needs drawing: empty when the view was damaged otherwise (an expose, a resize).
  std::vector<Rect> changed_;
};

}  // namespace platform::fltk
