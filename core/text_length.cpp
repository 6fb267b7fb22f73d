#include "core/text_length.h"

#include <locale.h>
#include <wchar.h>

#include "base/utf8.h"

std::size_t CharacterCount(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++characters) {
    const std::size_t length = base::Utf8SequenceLength(text.substr(i));
    if (length == 0) return text.size();  // not UTF-8: a byte is a character
    i += length;
  }
  return characters;
}

std::size_t TitleColumns(std::string_view text) {
  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii || !base::IsUtf8(text)) return CharacterCount(text);
  // The widths of the C library's UTF-8 character data, whatever the user's own locale is.
  static const locale_t utf8 =
      ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) return CharacterCount(text);
  const locale_t previous = ::uselocale(utf8);
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = base::Utf8SequenceLength(text.substr(i));
    const int width = ::wcwidth(static_cast<wchar_t>(base::Utf8CodePoint(text.substr(i), length)));
    columns += width < 0 ? 1 : static_cast<std::size_t>(width);  // a control character: one
    i += length;
  }
  ::uselocale(previous);
  return columns;
}
