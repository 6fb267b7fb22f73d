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
inline constexpr int kMaxTableDepth = 2;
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
  // A table reaches the view well formed, as it lays out some others for ever: a cell is closed
  // just before the next cell, row or the table's end (so text between cells, and the text of a
  // cell left out, joins the cell before it), a row just before the next row or the table's end.
  std::string Keep(const std::string& tag);

  // What opens a cell for text that comes in a table outside any cell (before a row's first
  // cell, or before the first row); empty when the text is in a cell or outside any table.
  std::string BeforeText();

  // The end tags of the cells, rows and tables still open at the end of the page.
  std::string Finish();

 private:
  struct Table {
    int columns = 0;       // in the current row
    std::string openCell;  // "</td>" or "</th>" while a kept cell is open
    bool rowOpen = false;
  };
  std::string KeepOther(const std::string& tag, const std::string& name, bool close,
                        const std::string& element);
  static std::string CloseCell(Table& table);
  static std::string CloseRow(Table& table);
  std::vector<Table> tables_;  // the tables kept and open, innermost last
  int tablesLeftOut_ = 0;      // open tables left out, within the innermost kept one
  int lists_ = 0;
  int listsLeftOut_ = 0;
};

}  // namespace platform::fltk
