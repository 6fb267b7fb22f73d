/*
 * Copies byte by byte, adding a second "@" after each: "a@b" becomes "a@@b".
 */
#include "platform/drivers/fltk/label_text.h"

namespace platform::fltk {

std::string LabelText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out.push_back(c);
    if (c == '@') out.push_back('@');
  }
  return out;
}

}  // namespace platform::fltk
