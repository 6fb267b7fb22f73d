// The structure of a help page cut to what the toolkit's help view lays out safely and quickly:
// it keeps a table's columns in fixed arrays (200 of them, with no check of a cell's place or
// span), gives a font size as a power of the SIZE attribute, and lays out nested tables in
// time that grows with the square of their depth. Standard library only.
#pragma once

#include <string>
#include <vector>

namespace platform::fltk {

// Cells per table row, counting each cell's COLSPAN; also the largest COLSPAN and ROWSPAN.
inline constexpr int kMaxTableColumns = 64;
// Tables within tables, and lists (UL, OL, DL) within lists.
inline constexpr int kMaxTableDepth = 8;
inline constexpr int kMaxListDepth = 16;
// The longest attribute value passed on.
inline constexpr std::size_t kMaxAttributeBytes = 1000;
// FONT SIZE is written as an absolute size in this range (3 is the text's own size; a
// relative "+1" or "-2" counts from 3, as HTML has it).
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 7;

// Fed the tags of one page in order, says how each may reach the view.
class PageBounds {
 public:
  // `tag` ("<td colspan=9>") as the view may see it, within the bounds above, or an empty
  // text to leave it out. A table or list nested too deep is left out with its rows and cells,
  // so its text joins the cell or item it is in; a cell past the last column is left out, so its
  // text joins the cell before it; rows and cells outside any table are left out.
  std::string Keep(const std::string& tag);

 private:
  struct Table {
    int columns = 0;          // in the current row
    bool cellLeftOut = false;  // the current cell's end tag goes too
  };
  std::vector<Table> tables_;  // the tables kept and open, innermost last
  int tablesLeftOut_ = 0;      // open tables left out, within the innermost kept one
  int lists_ = 0;
  int listsLeftOut_ = 0;
};

}  // namespace platform::fltk
