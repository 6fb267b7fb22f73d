#include "help_viewer/page_bounds.h"

#include <algorithm>
#include <cstdlib>

#include "base/ascii.h"
#include "help_viewer/tag.h"

namespace platform::fltk {
namespace {

// An attribute's number as the view reads it (leading blanks, a sign, digits; C's atoi),
// kept within [-10000, 10000] so that no sum of them overflows.
int NumberIn(const std::string& text, bool* sign = nullptr) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  while (i < end && base::IsAsciiSpace(text[i])) ++i;
  bool negative = false;
  if (sign != nullptr) *sign = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    if (sign != nullptr) *sign = true;
    ++i;
  }
  long n = 0;
  for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = std::min(10'000L, n * 10 + (text[i] - '0'));
  }
  return static_cast<int>(negative ? -n : n);
}

// The tag with the number attribute `name` kept within [low, high] (1 when it is missing or
// not a number); `*kept` is the number as kept.
std::string WithSpanIn(const std::string& tag, const char* name, int low, int high, int* kept) {
  const Attribute value = FindAttribute(tag, name);
  *kept = std::clamp(value.found() ? NumberIn(value.value) : 1, low, high);
  return value.found() ? WithValue(tag, value, std::to_string(*kept)) : tag;
}

bool IsList(const std::string& name) {
  return name == "ul" || name == "ol" || name == "dl";
}

}  // namespace

std::string PageBounds::CloseCell(Table& table) {
  std::string close;
  close.swap(table.openCell);
  return close;
}

std::string PageBounds::CloseRow(Table& table) {
  std::string close = CloseCell(table);
  if (table.rowOpen) close += "</tr>";
  table.rowOpen = false;
  return close;
}

std::string PageBounds::BeforeText() {
  if (tables_.empty()) return {};
  Table& table = tables_.back();
  if (!table.openCell.empty()) return {};
  std::string opened = table.rowOpen ? "<td>" : "<tr><td>";
  table.rowOpen = true;
  table.columns += 1;
  table.openCell = "</td>";
  return opened;
}

std::string PageBounds::Finish() {
  std::string close;
  while (!tables_.empty()) {
    close += CloseRow(tables_.back()) + "</table>";
    tables_.pop_back();
  }
  return close;
}

std::string PageBounds::Keep(const std::string& tag) {
  const std::string name = TagName(tag);
  const bool close = !name.empty() && name[0] == '/';
  const std::string element = close ? name.substr(1) : name;

  if (element == "table") {
    if (!close) {
      if (tablesLeftOut_ > 0 || static_cast<int>(tables_.size()) >= kMaxTableDepth) {
        ++tablesLeftOut_;
        return {};
      }
      std::string opened = BeforeText();  // a table within a table sits in a cell
      tables_.emplace_back();
      return opened + tag;
    }
    if (tablesLeftOut_ > 0) {
      --tablesLeftOut_;
      return {};
    }
    if (tables_.empty()) return tag;
    std::string kept = CloseRow(tables_.back()) + tag;
    tables_.pop_back();
    return kept;
  }

  if (element == "tr" || element == "td" || element == "th") {
    if (tablesLeftOut_ > 0 || tables_.empty()) return {};
    Table& table = tables_.back();
    if (close) return {};  // closed just before what comes next
    if (element == "tr") {
      std::string kept = CloseRow(table) + tag;
      table = Table{};
      table.rowOpen = true;
      return kept;
    }
    if (table.columns >= kMaxTableColumns) return {};
    std::string opened = CloseCell(table);
    if (!table.rowOpen) {  // a cell outside a row starts one
      opened += "<tr>";
      table.rowOpen = true;
    }
    int span = 1, rows = 1;
    std::string kept = WithSpanIn(tag, "colspan", 1, kMaxTableColumns - table.columns, &span);
    kept = WithSpanIn(kept, "rowspan", 1, kMaxTableColumns, &rows);
    table.columns += span;
    table.openCell = "</td>";
    if (element == "th") {
      // A heading cell goes as a cell of bold, centred text: the view lays some tables of
      // heading cells within heading cells out for ever.
      kept = "<td" + kept.substr(3);
      if (!FindAttribute(kept, "align").found()) kept.insert(3, " align=\"center\"");
      kept += "<b>";
      table.openCell = "</b></td>";
    }
    return opened + kept;
  }

  // Anything else that opens inside a table sits in a cell.
  const std::string opened = close ? std::string() : BeforeText();
  return opened + KeepOther(tag, name, close, element);
}

std::string PageBounds::KeepOther(const std::string& tag, const std::string& name, bool close,
                                  const std::string& element) {
  if (IsList(element)) {
    if (!close) {
      if (listsLeftOut_ > 0 || lists_ >= kMaxListDepth) {
        ++listsLeftOut_;
        return {};
      }
      ++lists_;
      return tag;
    }
    if (listsLeftOut_ > 0) {
      --listsLeftOut_;
      return {};
    }
    if (lists_ > 0) --lists_;
    return tag;
  }

  if (name == "font") {
    const Attribute size = FindAttribute(tag, "size");
    if (!size.found()) return tag;
    bool relative = false;
    const int n = NumberIn(size.value, &relative);
    const int absolute = std::clamp(relative ? 3 + n : n, kMinFontSize, kMaxFontSize);
    return WithValue(tag, size, std::to_string(absolute));
  }
  return tag;
}

}  // namespace platform::fltk
