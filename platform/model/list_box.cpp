/*
 * Keeps a list's strings and its selected index consistent as items are added, searched and moved
 * through by key. The index is either -1 or that of an existing item. KeyTarget only works out a
 * destination; the selection moves when the caller passes that to Select.
 */
#include "platform/model/list_box.h"

#include <algorithm>

namespace platform::model {
namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The order of a sorted list box: bytes compared as unsigned, ASCII letters without case.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
  });
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (LowerAscii(text[i]) != LowerAscii(prefix[i])) return false;
  }
  return true;
}

}  // namespace

int ListBox::Add(const std::string& text) {
  auto at = items_.end();
  // The binary search needs the items already in this order, so sorting must be on before
  // unordered items go in.
  if (sorted_) at = std::upper_bound(items_.begin(), items_.end(), text, LessIgnoringCase);
  const int index = static_cast<int>(at - items_.begin());
  items_.insert(at, text);
  // An insertion at or above the selection pushes it down: with 2 selected, inserting at 2 makes
  // it 3.
  if (selected_ >= index) ++selected_;
  return index;
}

int ListBox::SelectPrefix(int start, const std::string& prefix) {
  const int n = Count();
  if (n == 0) return -1;
  if (start < 0 || start >= n) start = -1;
  // From start 3 of 5 items the order is 4, 0, 1, 2, 3, so the start item itself is tried last.
  for (int step = 1; step <= n; ++step) {
    const int i = (start + step) % n;
    if (StartsWithIgnoringCase(items_[static_cast<size_t>(i)], prefix)) {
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
  // Ten rows give a step of 9; one row or fewer still moves by 1.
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
  // Keys stop at the ends: PageUp from 2 by 9 gives -7, hence 0.
  return std::clamp(to, 0, last);
}

bool ListBox::Select(int index) {
  if (index != -1 && !Valid(index)) return false;
  selected_ = index;
  return true;
}

}  // namespace platform::model
