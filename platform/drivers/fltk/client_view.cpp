#include "platform/drivers/fltk/client_view.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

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

bool ClientView::DrawChanges() {
  if (changed_.empty() || window() == nullptr || !window()->shown()) return false;
  UseSystemFont();
  if (!WindowPainter::Available()) return false;
  const Window xid = fl_xid(window());
  const TextMeasure& measure = SystemFontMeasure();
  uchar red = 0, green = 0, blue = 0;
  Fl::get_color(color(), red, green, blue);
  const std::uint32_t background =
      static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
  const Rect client{x(), y(), w(), h()};
  for (const Rect& changed : changed_) {
    // The rectangle is drawn as a whole redraw draws it, cut to it: the view's background,
    // each fill and each text's background where they cover it (a fill of the colour and
    // place just filled is left out), and of each text the glyphs whose ink reaches into it.
    Rect filled;
    std::uint32_t filledColor = 0;
    const auto fill = [&](const Rect& area, std::uint32_t rgb) {
      const Rect part = Intersect(area, changed);
      if (part.width <= 0 || part.height <= 0) return;
      if (part.x == filled.x && part.y == filled.y && part.width == filled.width &&
          part.height == filled.height && rgb == filledColor) {
        return;
      }
      painter_.Fill(xid, part, rgb);
      filled = part;
      filledColor = rgb;
    };
    fill(client, background);
    for (const DrawOp& op : ops_) {
      const Rect rect{x() + op.rect.x, y() + op.rect.y, op.rect.width, op.rect.height};
      if (op.kind == DrawOp::Kind::kFillRect) {
        fill(rect, op.color);
        continue;
      }
      const int width = TextWidth(op.text, measure);
      const int left = x() + TextLeft(op, width);
      if (op.opaque) fill(Rect{left, rect.y, width, measure.lineHeight}, op.background);
      const TextRun run =
          RunCovering(op, measure, left - x(), changed.x - x(), changed.x + changed.width - x());
      if (run.length == 0) continue;
      const Rect clip = Intersect(op.clipToRect ? Intersect(changed, rect) : changed, client);
      painter_.Text(xid, clip, x() + run.pen, rect.y + fl_height() - fl_descent(), op.color,
                    std::string_view(op.text).substr(run.start, run.length));
    }
  }
  changed_.clear();
  return true;
}

void ClientView::ReleaseWindow() {
  painter_.Release();
}

int ClientView::handle(int event) {
  return event == FL_ENTER || event == FL_LEAVE ? 1 : Fl_Widget::handle(event);
}

void ClientView::draw() {
  changed_.clear();
  fl_push_clip(x(), y(), w(), h());
  fl_rectf(x(), y(), w(), h(), color());
  for (const DrawOp& op : ops_) {
    if (op.kind == DrawOp::Kind::kFillRect) {
      UseColor(op.color);
      fl_rectf(x() + op.rect.x, y() + op.rect.y, op.rect.width, op.rect.height);
    } else {
      DrawText(op);
    }
  }
  fl_pop_clip();
}

// One line at the top of the rectangle, left-aligned or centred by its real width; an opaque
// background covers exactly the text's extent. The text is neither wrapped nor clipped to
// the rectangle (only to the client area).
void ClientView::DrawText(const DrawOp& op) const {
  UseSystemFont();
  const int length = static_cast<int>(op.text.size());
  const int width = TextWidth(op.text, SystemFontMeasure());
  const int left = x() + TextLeft(op, width);
  const int top = y() + op.rect.y;
  if (op.clipToRect) fl_push_clip(x() + op.rect.x, top, op.rect.width, op.rect.height);
  if (op.opaque) {
    UseColor(op.background);
    fl_rectf(left, top, width, fl_height());
  }
  UseColor(op.color);
  fl_draw(op.text.data(), length, left, top + fl_height() - fl_descent());
  if (op.clipToRect) fl_pop_clip();
}

}  // namespace platform::fltk
