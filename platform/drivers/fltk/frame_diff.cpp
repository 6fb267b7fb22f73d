#include "platform/drivers/fltk/frame_diff.h"

#include <algorithm>
#include <string>

namespace platform::fltk {
namespace {

// One character of a line: its bytes (a UTF-8 lead byte and its continuation bytes, or one
// byte that is not UTF-8), the pixels its advance covers, and those its ink covers (the same
// bytes at the same place have the same ink).
struct Cell {
  std::string_view bytes;
  int left = 0;
  int right = 0;
  bool operator==(const Cell& other) const {
    return bytes == other.bytes && left == other.left && right == other.right;
  }
  int inkLeft = 0;
  int inkRight = 0;
};

// The cells of a line, measured from its start at 0 (each character measured once).
std::vector<Cell> Cells(const DrawOp& op, const TextMeasure& measure) {
  std::vector<Cell> cells;
  cells.reserve(op.text.size());  // at most a character a byte: one allocation
  int pen = 0;
  ForEachCharacter(op.text, [&](std::string_view bytes) {
    const GlyphMetrics glyph = measure.glyph(bytes);
    Cell cell;
    cell.bytes = bytes;
    cell.left = pen;
    cell.right = pen + glyph.advance;
    cell.inkLeft = std::min(cell.left, cell.left + glyph.ink.left);
    cell.inkRight = std::max(cell.right, cell.left + glyph.ink.right);
    cells.push_back(cell);
    pen = cell.right;
  });
  return cells;
}

// Moves cells measured from 0 to a line that starts at `left`.
void Shift(std::vector<Cell>& cells, int left) {
  for (Cell& cell : cells) {
    cell.left += left;
    cell.right += left;
    cell.inkLeft += left;
    cell.inkRight += left;
  }
}

int Width(const std::vector<Cell>& cells) {
  return cells.empty() ? 0 : cells.back().right;
}

// Everything but the text is the same: the same rectangle, colours, alignment and clipping.
bool SameExceptText(const DrawOp& a, const DrawOp& b) {
  return a.kind == b.kind && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
         a.rect.width == b.rect.width && a.rect.height == b.rect.height && a.color == b.color &&
         a.background == b.background && a.opaque == b.opaque && a.align == b.align &&
         a.clipToRect == b.clipToRect;
}

// The changed part of a line whose text went from `a` to `b` (same rectangle and colours):
// the span from the first to the last cell that differs, in either text.
Rect ChangedLine(const DrawOp& a, const DrawOp& b, const TextMeasure& measure, const Rect& area) {
  if (measure.line != nullptr) {
    // A shaped line: any change may move or reshape any of its glyphs.
    Rect row{area.x, a.rect.y, area.width, measure.lineHeight};
    return a.clipToRect ? Intersect(row, a.rect) : row;
  }
  std::vector<Cell> cellsA = Cells(a, measure);
  std::vector<Cell> cellsB = Cells(b, measure);
  const int widthA = Width(cellsA);
  const int widthB = Width(cellsB);
  const int leftA = TextLeft(a, widthA);
  const int leftB = TextLeft(b, widthB);
  Shift(cellsA, leftA);
  Shift(cellsB, leftB);
  int left = 0;
  int right = 0;
  bool any = false;
  auto take = [&](int from, int to) {
    left = any ? std::min(left, from) : from;
    right = any ? std::max(right, to) : to;
    any = true;
  };
  if (leftA != leftB) {
    // The line moved (a centred line of another width): all of both lines. A line that only
    // grows or shrinks at its end changes the cells it gains or loses, its background's end
    // included (the background ends where the last cell does).
    take(leftA, leftA + widthA);
    take(leftB, leftB + widthB);
  }
  for (std::size_t i = 0; i < std::max(cellsA.size(), cellsB.size()); ++i) {
    const Cell* cellA = i < cellsA.size() ? &cellsA[i] : nullptr;
    const Cell* cellB = i < cellsB.size() ? &cellsB[i] : nullptr;
    if (cellA != nullptr && cellB != nullptr && *cellA == *cellB) continue;
    if (cellA != nullptr) take(cellA->inkLeft, cellA->inkRight);
    if (cellB != nullptr) take(cellB->inkLeft, cellB->inkRight);
  }
  if (!any) return Rect{};
  Rect line{left, a.rect.y, right - left, measure.lineHeight};
  if (a.clipToRect) line = Intersect(line, a.rect);
  return line;
}

}  // namespace

Rect Intersect(const Rect& a, const Rect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  return Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

TextRun RunCovering(const DrawOp& op, const TextMeasure& measure, int left, int from, int to) {
  const std::string_view text = op.text;
  if (measure.line != nullptr) return TextRun{0, text.size(), left};  // drawn whole
  int pen = left;
  std::size_t start = 0;
  TextRun run;
  bool any = false;
  ForEachCharacter(text, [&](std::string_view character) {
    const GlyphMetrics glyph = measure.glyph(character);
    const int inkLeft = pen + glyph.ink.left;
    const int inkRight = pen + glyph.ink.right;
    if (inkLeft < inkRight && inkLeft < to && inkRight > from) {
      if (!any) {
        run.start = start;
        run.pen = pen;
        any = true;
      }
      run.length = start + character.size() - run.start;
    }
    pen += glyph.advance;
    start += character.size();
  });
  return run;
}

int TextWidth(std::string_view text, const TextMeasure& measure) {
  if (measure.line != nullptr) return measure.line(text);
  int width = 0;
  ForEachCharacter(text, [&](std::string_view bytes) { width += measure.glyph(bytes).advance; });
  return width;
}

int TextLeft(const DrawOp& op, int width) {
  return op.align == TextAlign::kCenter ? op.rect.x + (op.rect.width - width) / 2 : op.rect.x;
}

std::vector<Rect> ChangedAreas(const std::vector<DrawOp>& shown, const std::vector<DrawOp>& next,
                               const TextMeasure& measure, const Rect& area) {
  if (shown.size() != next.size()) return {area};
  std::vector<Rect> changed;
  for (std::size_t i = 0; i < next.size(); ++i) {
    const DrawOp& a = shown[i];
    const DrawOp& b = next[i];
    if (!SameExceptText(a, b)) return {area};
    if (a.text == b.text) continue;
    if (a.kind != DrawOp::Kind::kText) return {area};
    const Rect line = Intersect(ChangedLine(a, b, measure, area), area);
    if (line.width > 0 && line.height > 0) changed.push_back(line);
  }
  return changed;
}

}  // namespace platform::fltk
