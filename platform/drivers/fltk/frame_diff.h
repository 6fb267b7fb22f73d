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

#include <functional>
#include <string_view>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

// The horizontal pixels a glyph's ink covers, from its pen position.
struct InkSpan {
  int left = 0;
  int right = 0;
};

struct TextMeasure {
  std::function<double(std::string_view)> width;  // the advance of a text, in pixels
  std::function<InkSpan(std::string_view)> ink;   // the ink of one character's glyph
  int lineHeight = 0;                             // the row a line of text fills
};

// The rectangles of `area` (client coordinates, at 0, 0) whose pixels differ between the
// paint `shown` and the paint `next`: none when they are the same, the whole area when they
// differ in more than texts.
std::vector<Rect> ChangedAreas(const std::vector<DrawOp>& shown, const std::vector<DrawOp>& next,
                               const TextMeasure& measure, const Rect& area);

// Where a text operation's line starts: left-aligned at its rectangle, or centred in it by
// the text's width rounded to a pixel (as the client view draws it).
int TextLeft(const DrawOp& op, int width);

}  // namespace platform::fltk
