#include "platform/drivers/fltk/client_view.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <string>
#include <utility>

#include "platform/drivers/fltk/frame_diff.h"
#include "platform/drivers/fltk/glyph_cache.h"
#include "platform/drivers/fltk/system_font.h"
#include "platform/drivers/fltk/toolkit_quirks.h"
#include "platform/drivers/fltk/utf8_text.h"

namespace platform::fltk {
namespace {

Fl_Color Rgb(std::uint32_t rgb) {
  return fl_rgb_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8),
                      static_cast<uchar>(rgb));
}

// FLTK's own drawing, under the clip FLTK set for the draw.
class FltkPainter final : public CellPainter {
 public:
  void Fill(const Rect& rect, std::uint32_t rgb) override {
    fl_rectf(rect.x, rect.y, rect.width, rect.height, Rgb(rgb));
  }
  void Text(const Rect& clip, bool narrowed, int x, int y, std::uint32_t rgb,
            std::string_view text) override {
    if (narrowed) fl_push_clip(clip.x, clip.y, clip.width, clip.height);
    fl_color(Rgb(rgb));
    if constexpr (kToolkitShapesLines) {
      const std::string valid = ValidUtf8(text);  // FLTK 1.4 draws a stray byte as a box
      fl_draw(valid.data(), static_cast<int>(valid.size()), x, y);
    } else {
      fl_draw(text.data(), static_cast<int>(text.size()), x, y);  // stray bytes: Latin-1
    }
    if (narrowed) fl_pop_clip();
  }
};

// The system font's measure, each character measured once.
const TextMeasure& SystemFontMeasure() {
  static const TextMeasure measure = [] {
    UseSystemFont();
    return TextMeasure{SystemFontGlyph, fl_height(),
                       kToolkitShapesLines ? SystemFontLineWidth : nullptr};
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
  if (event != FL_ENTER && event != FL_LEAVE) return Fl_Widget::handle(event);
  if (onPointer_) onPointer_(event == FL_ENTER);
  return 1;
}

void ClientView::draw() {
  FltkPainter painter;
  // Only the changed cells when they are all the damage (FLTK's clip is then their union);
  // else the whole view, kept to it.
  if (OnlyCellsChanged()) {
    DrawCells(painter);
    return;
  }
  fl_push_clip(x(), y(), w(), h());
  DrawArea(Rect{x(), y(), w(), h()}, false, painter);
  fl_pop_clip();
  changed_.clear();
}

void ClientView::DrawCells(CellPainter& painter) {
  for (const Rect& changed : changed_) DrawArea(changed, true, painter);
  changed_.clear();
}

// The area as a whole redraw draws it, cut to it: the view's background, each fill and each
// text's background where they cover it, and of each text the whole line or, with `cells`,
// the glyphs whose ink reaches into the area (drawn from the pen of the first, they give the
// pixels the whole line gives). A text is one line at the top of its rectangle, left-aligned
// or centred by its real width; an opaque background covers exactly the text's extent. It is
// neither wrapped nor clipped to the rectangle (only to the client area) unless the operation
// asks for it. What one cell's glyphs draw into another is drawn over again by that cell.
void ClientView::DrawArea(const Rect& area, bool cells, CellPainter& painter) const {
  const Rect part = Intersect(area, Rect{x(), y(), w(), h()});
  if (part.width <= 0 || part.height <= 0) return;
  // Each fill cut to the area; one of the colour and place just filled is left out (the
  // model's paint starts with the background the view has just filled).
  Rect filled;
  std::uint32_t filledColor = 0;
  const auto fill = [&](const Rect& rect, std::uint32_t rgb) {
    const Rect cut = Intersect(rect, part);
    if (cut.width <= 0 || cut.height <= 0) return;
    if (cut.x == filled.x && cut.y == filled.y && cut.width == filled.width &&
        cut.height == filled.height && rgb == filledColor) {
      return;
    }
    painter.Fill(cut, rgb);
    filled = cut;
    filledColor = rgb;
  };
  uchar red = 0, green = 0, blue = 0;
  Fl::get_color(color(), red, green, blue);
  fill(part, static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue);
  const TextMeasure& measure = SystemFontMeasure();
  for (const DrawOp& op : ops_) {
    const Rect rect{x() + op.rect.x, y() + op.rect.y, op.rect.width, op.rect.height};
    if (op.kind == DrawOp::Kind::kFillRect) {
      fill(rect, op.color);
      continue;
    }
    const int width = TextWidth(op.text, measure);
    const int left = x() + TextLeft(op, width);
    if (op.opaque) {
      fill(Intersect(Rect{left, rect.y, width, measure.lineHeight}, op.clipToRect ? rect : part),
           op.background);
    }
    const TextRun run =
        cells ? RunCovering(op, measure, left - x(), part.x - x(), part.x + part.width - x())
              : TextRun{0, op.text.size(), left - x()};
    if (run.length == 0) continue;
    UseSystemFont();
    // A shaped line is drawn whole: cut to the area, so that it is not drawn a second time
    // over its own ink where another area's clip lets it through.
    const bool narrowed = op.clipToRect || (cells && measure.line != nullptr);
    painter.Text(op.clipToRect ? Intersect(part, rect) : part, narrowed, x() + run.pen,
                 rect.y + fl_height() - fl_descent(), op.color,
                 std::string_view(op.text).substr(run.start, run.length));
  }
}

}  // namespace platform::fltk
