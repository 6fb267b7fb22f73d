/*
 * Copies a label byte by byte: "&File" gives "File", "A&&B" gives "A&B", and a lone last "&" is
 * dropped.
 */
#include "base/mnemonic.h"

namespace base {

std::string ShownLabel(std::string_view label) {
  std::string shown;
  shown.reserve(label.size());
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&') {
      if (i + 1 >= label.size() || label[i + 1] != '&') continue;
      ++i;
    }
    shown += label[i];
  }
  return shown;
}

}  // namespace base
