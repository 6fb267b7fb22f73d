// Where two paints of a client area differ: the driver sends the X server only those pixels.
//
// A paint is a list of drawing operations (fills and one-line texts). When the new list has
// the same operations as the one on screen, differing only in the text of some texts, each
// such text gives one rectangle: its row, from the first to the last glyph cell that changed
// (a cell is one character's advance, widened to the glyph's ink where that reaches beyond
// it). Any
// other difference (another fill, colour, place or number of operations) changes the whole
// area. It knows nothing of FLTK: the text's measure comes from the caller.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "platform/drivers/driver.h"

namespace platform::fltk {

// The horizontal pixels a glyph's ink covers, from its pen position.
struct InkSpan {
  int left = 0;
  int right = 0;
};

// One character's glyph: the whole pixels its pen moves on, and where its ink lies.
struct GlyphMetrics {
  int advance = 0;
  InkSpan ink;
};

// A line's width is the sum of its characters' advances (a font without kerning, as Xft
// draws it), so each character is measured on its own. A toolkit that shapes a line as a
// whole (kerning, ligatures, contextual forms, as FLTK 1.4 through Pango) gives `line`, its
// whole width: a changed text then changes its whole row, and is drawn whole.
struct TextMeasure {
  GlyphMetrics (*glyph)(std::string_view character) = nullptr;  // one (UTF-8 or one byte)
  int lineHeight = 0;                                           // the row a line fills
  int (*line)(std::string_view text) = nullptr;                 // set when lines are shaped
};

// The characters of a text as the measure takes them: a UTF-8 lead byte with the continuation
// bytes after it, or one byte that is not UTF-8. Calls `visit` with each one's bytes.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit&& visit) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start + 1;
    while (end < text.size() && base::IsUtf8Continuation(text[end])) ++end;
    visit(text.substr(start, end - start));
    start = end;
  }
}

// The advance of a whole text, in pixels.
int TextWidth(std::string_view text, const TextMeasure& measure);

// The rectangles of `area` (client coordinates, at 0, 0) whose pixels differ between the
// paint `shown` and the paint `next`: none when they are the same, the whole area when they
// differ in more than texts.
std::vector<Rect> ChangedAreas(const std::vector<DrawOp>& shown, const std::vector<DrawOp>& next,
                               const TextMeasure& measure, const Rect& area);

// Where a text operation's line starts: left-aligned at its rectangle, or centred in it by
// the text's width rounded to a pixel (as the client view draws it).
int TextLeft(const DrawOp& op, int width);

// The part of a text operation's line, which starts at `left`, that has ink in the columns
// [from, to) (client coordinates): its characters from the first to the last whose glyph's ink
// reaches into them, and where the pen of the first one stands. Drawn there, clipped to those
// columns, it gives the pixels the whole line gives. Empty (no bytes) when no ink reaches into
// them.
struct TextRun {
  std::size_t start = 0;   // the first byte of the run in the text
  std::size_t length = 0;  // its bytes
  int pen = 0;             // the pen's x at its first character
};
TextRun RunCovering(const DrawOp& op, const TextMeasure& measure, int left, int from, int to);

// The part of `a` inside `b` (no width or height when none).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace platform::fltk
