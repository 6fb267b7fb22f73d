/*
 * Keeps a list's strings and the index of the selected one, -1 for none, moving that index when an
 * insertion shifts its item. KeyTarget only works out an index; Select or SelectPrefix makes the
 * selection.
 */
#include "platform/model/list_box.h"

#include <algorithm>

#include "platform/model/text_collation.h"

namespace platform::model {

int ListBox::Add(const std::string& text) {
  auto at = items_.end();
  if (sorted_) {
    const TextCollation collation;
    // The binary search needs items already in collation order, so sorting must be set before the
    // first Add.
    at = std::upper_bound(items_.begin(), items_.end(), text,
                          [&collation](const std::string& a, const std::string& b) {
                            return collation.Before(a, b);
                          });
  }
  // Taken before the insertion, which may invalidate the iterator.
  const int index = static_cast<int>(at - items_.begin());
  items_.insert(at, text);
  if (selected_ >= index) ++selected_;
  return index;
}

int ListBox::SelectPrefix(int start, const std::string& prefix) {
  const int n = Count();
  if (n == 0) return -1;
  if (start < 0 || start >= n) start = -1;
  const TextCollation collation;
  // The last step returns to the start item itself: with three items and start 1, the order is 2,
  // 0, 1.
  for (int step = 1; step <= n; ++step) {
    const int i = (start + step) % n;
    if (collation.BeginsWith(items_[static_cast<size_t>(i)], prefix)) {
      selected_ = i;
      return i;
    }
  }
  return -1;
}

int ListBox::KeyTarget(InputEvent::Key key, int pageRows) const {
  using Key = InputEvent::Key;
  const int last = Count() - 1;
  if (last < 0) return -1;
  const int page = std::max(1, pageRows - 1);
  const int from = selected_;
  int to = -1;
  switch (key) {
    case Key::kUp:
    case Key::kLeft:
      to = from < 0 ? 0 : from - 1;
      break;
    case Key::kDown:
    case Key::kRight:
      to = from < 0 ? 0 : from + 1;
      break;
    case Key::kPageUp:
      to = from < 0 ? 0 : from - page;
      break;
    case Key::kPageDown:
      to = from < 0 ? pageRows - 1 : from + page;
      break;
    case Key::kHome:
      to = 0;
      break;
    case Key::kEnd:
      to = last;
      break;
    default:
      return -1;
  }
  // Stops at the ends: Up from item 0 gives -1, which becomes 0.
  return std::clamp(to, 0, last);
}

bool ListBox::Select(int index) {
  if (index != -1 && !Valid(index)) return false;
  selected_ = index;
  return true;
}

}  // namespace platform::model
