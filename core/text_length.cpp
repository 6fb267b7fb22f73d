#include "core/text_length.h"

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
