// ASCII character classes, whatever the locale: the data and settings texts, zone names and
// command-line names are read by these, never by <cctype>.
#pragma once

#include <string>
#include <string_view>

namespace base {

inline constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// The C locale's white space: blank, tab, line feed, vertical tab, form feed, carriage return.
inline constexpr bool IsAsciiSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

inline constexpr bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// `c` with A-Z taken to a-z; every other byte as it is.
inline constexpr char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// `text` with A-Z taken to a-z, for names looked up or compared without regard to case.
inline std::string AsciiLowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

}  // namespace base
