// A list box's items and selection, and the rules of its messages: sorted insertion, prefix
// search and text retrieval. No drawing; the driver shows what this holds.
#pragma once

#include <string>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform::model {

class ListBox {
 public:
  // With `sorted`, items are inserted in the order of the user's language, case aside
  // (text_collation.h), after any items that compare equal; otherwise they are appended.
  void SetSorted(bool sorted) { sorted_ = sorted; }

  // Adds `text` and returns its index. The selected item stays selected.
  int Add(const std::string& text);

  // Selects the first item after `start` (wrapping round; start -1 means from the first)
  // that begins with `prefix` by base letters (case and accents aside), and returns its
  // index. Returns -1 and leaves the selection as it was when none matches.
  int SelectPrefix(int start, const std::string& prefix);

  // The item a navigation key takes the selection to when `pageRows` rows are shown: Up and
  // Down (and Left and Right) one item, PageUp and PageDown a page less one row, Home and
  // End the first and the last item; without a selection, Up, Down and Home take the first
  // item and PageDown the last row of the first page. -1 for other keys and an empty list.
  int KeyTarget(InputEvent::Key key, int pageRows) const;

  // Selects `index` (-1 for none); false, and nothing changes, when out of range.
  bool Select(int index);

  int Selected() const { return selected_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const std::string& Item(int index) const { return items_[static_cast<size_t>(index)]; }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
  bool sorted_ = false;
};

}  // namespace platform::model
