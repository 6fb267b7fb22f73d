// ASCII character classes, whatever the locale: the data and settings texts, zone names and
// command-line names are read by these, never by <cctype>.
#pragma once

namespace base {

inline constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

inline constexpr bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// `c` with A-Z taken to a-z; every other byte as it is.
inline constexpr char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace base
