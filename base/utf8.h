// UTF-8 as the program reads it (RFC 3629): the one place that knows its byte patterns.
#pragma once

#include <cstddef>
#include <string_view>

namespace base {

inline constexpr bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the sequence a lead byte announces (2-4), 1 for ASCII, 0 for a byte that
// starts none (a continuation byte, C0, C1, F5-FF).
inline constexpr std::size_t Utf8LeadLength(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 (also for an
// empty text): no overlong forms, no surrogates (U+D800..U+DFFF), nothing above U+10FFFF, no
// sequence cut short.
std::size_t Utf8SequenceLength(std::string_view text);

// The code point of the well-formed sequence of `length` bytes (Utf8SequenceLength) at the start
// of `text`.
char32_t Utf8CodePoint(std::string_view text, std::size_t length);

// Whether the whole of `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace base
