#include "platform/drivers/fltk/client_view.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <utility>

#include "platform/drivers/fltk/frame_diff.h"
#include "platform/drivers/fltk/glyph_cache.h"
#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk {
namespace {

void UseColor(std::uint32_t rgb) {
  fl_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8), static_cast<uchar>(rgb));
}

// The system font's measure, each character measured once.
const TextMeasure& SystemFontMeasure() {
  static const TextMeasure measure = [] {
    UseSystemFont();
    return TextMeasure{SystemFontGlyph, fl_height()};
  }();
  return measure;
}

}  // namespace

ClientView::ClientView(int x, int y, int w, int h, Fl_Color background) : Fl_Widget(x, y, w, h) {
  color(background);
  box(FL_FLAT_BOX);
}

void ClientView::SetOps(std::vector<DrawOp> ops) {
  const TextMeasure& measure = SystemFontMeasure();
  // A window that is not on screen (minimized) draws nothing until it shows again, whole; and
  // the changes of paints not yet drawn are kept only up to a few.
  constexpr std::size_t kMostPending = 8;
  const bool partial = visible_r() && (damage() == 0 || damage() == FL_DAMAGE_USER1);
  const std::vector<Rect> changed = ChangedAreas(ops_, ops, measure, Rect{0, 0, w(), h()});
  ops_ = std::move(ops);
  if (!partial || changed_.size() + changed.size() > kMostPending ||
      (changed.size() == 1 && changed[0].width == w() && changed[0].height == h())) {
    changed_.clear();
    redraw();
    return;
  }
  for (const Rect& r : changed) {
    // Marks the widget FL_DAMAGE_USER1 and adds the rectangle to the window's damage region,
    // the clip of its next draw.
    damage(FL_DAMAGE_USER1, x() + r.x, y() + r.y, r.width, r.height);
    changed_.push_back(Rect{x() + r.x, y() + r.y, r.width, r.height});
  }
}

int ClientView::handle(int event) {
  return event == FL_ENTER || event == FL_LEAVE ? 1 : Fl_Widget::handle(event);
}

void ClientView::draw() {
  // Only the changed cells when they are all the damage (FLTK's clip is then their union);
  // else the whole view.
  if (damage() == FL_DAMAGE_USER1 && !changed_.empty()) {
    for (const Rect& changed : changed_) DrawArea(changed, true);
  } else {
    DrawArea(Rect{x(), y(), w(), h()}, false);
  }
  changed_.clear();
}

// The area as a whole redraw draws it, cut to it: the view's background, each fill and each
// text's background where they cover it, and of each text the whole line or, with `cells`,
// the glyphs whose ink reaches into the area (drawn from the pen of the first, they give the
// pixels the whole line gives). A text is
// one line at the top of its rectangle, left-aligned or centred by its real width; an opaque
// background covers exactly the text's extent. It is neither wrapped nor clipped to the
// rectangle (only to the client area) unless the operation asks for it.
void ClientView::DrawArea(const Rect& area, bool cells) const {
  const Rect client{x(), y(), w(), h()};
  const Rect part = Intersect(area, client);
  if (part.width <= 0 || part.height <= 0) return;
  fl_push_clip(part.x, part.y, part.width, part.height);
  fl_rectf(part.x, part.y, part.width, part.height, color());
  const TextMeasure& measure = SystemFontMeasure();
  for (const DrawOp& op : ops_) {
    const Rect rect{x() + op.rect.x, y() + op.rect.y, op.rect.width, op.rect.height};
    if (op.kind == DrawOp::Kind::kFillRect) {
      UseColor(op.color);
      fl_rectf(rect.x, rect.y, rect.width, rect.height);
      continue;
    }
    UseSystemFont();
    const int width = TextWidth(op.text, measure);
    const int left = x() + TextLeft(op, width);
    if (op.clipToRect) fl_push_clip(rect.x, rect.y, rect.width, rect.height);
    if (op.opaque) {
      UseColor(op.background);
      fl_rectf(left, rect.y, width, fl_height());
    }
    const TextRun run =
        cells ? RunCovering(op, measure, left - x(), part.x - x(), part.x + part.width - x())
              : TextRun{0, op.text.size(), left - x()};
    if (run.length > 0) {
      UseColor(op.color);
      fl_draw(op.text.data() + run.start, static_cast<int>(run.length), x() + run.pen,
              rect.y + fl_height() - fl_descent());
    }
    if (op.clipToRect) fl_pop_clip();
  }
  fl_pop_clip();
}

}  // namespace platform::fltk
