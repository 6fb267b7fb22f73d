// Where a new paint differs from the one on screen, measured with a fixed-pitch stand-in for
// the font (10 pixels a character, lines 17 high), so each rectangle can be worked out by hand.
#include "platform/drivers/fltk/frame_diff.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::fltk {
namespace {

// Each glyph's ink reaches 1 pixel left of its advance and 2 right of it, except the colon's,
// which lies inside.
GlyphMetrics Glyph(std::string_view character) {
  return GlyphMetrics{10, character == ":" ? InkSpan{3, 7} : InkSpan{-1, 12}};
}
const TextMeasure kMeasure{Glyph, 17};
const Rect kArea{0, 0, 300, 50};

DrawOp Fill(std::uint32_t color) {
  DrawOp fill;
  fill.rect = kArea;
  fill.color = color;
  return fill;
}

DrawOp Text(std::string text, int y = 0, TextAlign align = TextAlign::kLeft) {
  DrawOp op;
  op.kind = DrawOp::Kind::kText;
  op.rect = Rect{20, y, 260, 30};
  op.color = 0x000000;
  op.text = std::move(text);
  op.align = align;
  return op;
}

// "WxH+X+Y" for each rectangle, so a failure shows them.
std::string Describe(const std::vector<Rect>& rects) {
  std::string out;
  for (const Rect& r : rects) {
    out += std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) +
           "+" + std::to_string(r.y) + " ";
  }
  return out;
}

// A paint on screen, the next one, and the rectangles that differ between them.
struct DiffCase {
  const char* what;
  std::vector<DrawOp> shown;
  std::vector<DrawOp> next;
  std::vector<Rect> changed;
};

TEST(FrameDiffTest, OnlyTheChangedGlyphCellsOfALineChange) {
  DrawOp clipped = Text("12:34:57");
  clipped.clipToRect = true;
  clipped.rect.width = 75;  // ends inside the eighth cell
  DrawOp clippedBefore = clipped;
  clippedBefore.text = "12:34:56";
  const DrawOp centredBefore = Text("12:34:56", 0, TextAlign::kCenter);  // left at 110
  const DrawOp otherFill = Fill(0xFF0000);
  DrawOp otherColour = Text("12:34:56");
  otherColour.color = 0x0000FF;
  const DiffCase table[] = {
      {"the same paint",
       {Fill(0xFFFFFF), Text("12:34:56")},
       {Fill(0xFFFFFF), Text("12:34:56")},
       {}},
      {"the last digit",
       {Fill(0xFFFFFF), Text("12:34:56")},
       {Fill(0xFFFFFF), Text("12:34:57")},
       {{89, 0, 13, 17}}},  // the cell 90-100, its ink 89-102
      {"a minute: the span of the changed cells, the colon between included",
       {Text("12:34:59")},
       {Text("12:35:00")},
       {{59, 0, 43, 17}}},
      {"a character in UTF-8 for one in Latin-1",
       {Text("Z\xC3\xBCrich")},
       {Text("Z\xFCrich")},
       {{29, 0, 13, 17}}},
      {"a longer left-aligned line: the new cells",
       {Text("9:59:59")},
       {Text("9:59:59 PM")},
       {{89, 0, 33, 17}}},
      {"a centred line of another width moves: both lines",
       {centredBefore},
       {Text("9:05:00", 0, TextAlign::kCenter)},  // left at 115
       {{109, 0, 83, 17}}},
      {"a line cut at its rectangle", {clippedBefore}, {clipped}, {{89, 0, 6, 17}}},
      {"two lines: a rectangle each",
       {Text("12:34:56", 0), Text("Tokyo", 20)},
       {Text("12:34:57", 0), Text("Tokya", 20)},
       {{89, 0, 13, 17}, {59, 20, 13, 17}}},
      {"another fill: all", {Fill(0xFFFFFF)}, {otherFill}, {kArea}},
      {"another colour: all", {Text("12:34:56")}, {otherColour}, {kArea}},
      {"one operation more: all", {Fill(0xFFFFFF)}, {Fill(0xFFFFFF), Text("1")}, {kArea}},
      {"the first paint: all", {}, {Fill(0xFFFFFF), Text("12:34:56")}, {kArea}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Describe(ChangedAreas(c.shown, c.next, kMeasure, kArea)), Describe(c.changed));
  }
}

// The part of a line drawn again for some columns: every glyph whose ink reaches into them.
TEST(FrameDiffTest, TheRunOfAColumnSpanHoldsEachGlyphWhoseInkReachesIntoIt) {
  const DrawOp line = Text("12:34:56");  // cells from 20, 10 pixels each
  const struct {
    const char* what;
    int from, to;
    std::size_t start, length;
    int pen;
  } table[] = {
      {"the last cell, and the ink of the one before", 90, 100, 6, 2, 80},
      {"the ink beyond the last cell", 100, 102, 7, 1, 90},
      {"inside the colon's advance, its ink only", 44, 46, 2, 1, 40},
      {"beside the colon's ink: the ink of the cell before", 41, 43, 1, 1, 30},
      {"left of the line", 0, 19, 0, 0, 0},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    const TextRun run = RunCovering(line, kMeasure, line.rect.x, c.from, c.to);
    EXPECT_EQ(run.start, c.start);
    EXPECT_EQ(run.length, c.length);
    if (c.length > 0) {
      EXPECT_EQ(run.pen, c.pen);
    }
  }
}

// A toolkit that shapes each line whole: its width is the line's own (here 9 a character, so
// not the sum of the cells'), a changed text is its whole row, and a run is the whole text.
int ShapedLine(std::string_view text) {
  return static_cast<int>(text.size()) * 9;
}
const TextMeasure kShaped{Glyph, 17, ShapedLine};

TEST(FrameDiffTest, AShapedLineChangesAndDrawsWhole) {
  DrawOp clipped = Text("12:34:57");
  clipped.clipToRect = true;
  DrawOp clippedBefore = clipped;
  clippedBefore.text = "12:34:56";
  const DiffCase table[] = {
      {"the same paint", {Text("12:34:56")}, {Text("12:34:56")}, {}},
      {"the last digit: the row across the area",
       {Text("12:34:56")},
       {Text("12:34:57")},
       {{0, 0, 300, 17}}},
      {"a line cut at its rectangle: the row in it",
       {clippedBefore},
       {clipped},
       {{20, 0, 260, 17}}},
      {"another fill: all", {Fill(0xFFFFFF)}, {Fill(0xFF0000)}, {kArea}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Describe(ChangedAreas(c.shown, c.next, kShaped, kArea)), Describe(c.changed));
  }
  EXPECT_EQ(TextWidth("12:34:56", kShaped), 72);
  const TextRun run = RunCovering(Text("12:34:56"), kShaped, 20, 90, 100);
  EXPECT_EQ(run.start, 0u);
  EXPECT_EQ(run.length, 8u);
  EXPECT_EQ(run.pen, 20);
}

}  // namespace
}  // namespace platform::fltk
