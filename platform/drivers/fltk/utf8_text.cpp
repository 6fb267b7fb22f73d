/*
 * Re-encodes mixed text as UTF-8 in one pass from front to back.
 */
#include "platform/drivers/fltk/utf8_text.h"

#include "base/utf8.h"

namespace platform::fltk {

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  while (!text.empty()) {
    const std::size_t length = base::Utf8SequenceLength(text);
    // Zero means no well-formed sequence starts here; only one byte is then consumed, so the next
    // is tested afresh.
    if (length > 0) {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    } else {
      // A Latin-1 byte 0x80-0xFF is U+0080-U+00FF: two bytes in UTF-8.
      const auto value = static_cast<unsigned char>(text.front());
      // 0xE9 gives C3, then A9.
      out.push_back(static_cast<char>(0xC0 | (value >> 6)));
      out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace platform::fltk
