// Character classes of the data and settings texts: ASCII only, whatever the locale.
#pragma once

inline constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

inline constexpr bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
