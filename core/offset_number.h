// The decimal reading of a location's offset text, fed one character at a time so that an
// offset text of any length needs only a fixed amount of memory.
#pragma once

#include <cstdint>
#include <string_view>

// Reads the leading numeric part of a text: blanks (space, tab, CR, LF, VT, FF) skipped, an
// optional sign, digits with at most one decimal point, an optional exponent. The first other
// character ends the number; text without digits gives 0. Only decimal is read: no hex, no
// "inf" or "nan". The value is rounded once, to the nearest float; one too large for a float
// gives an infinity of its sign, as the C library's conversion does.
class OffsetNumberReader {
 public:
  void Feed(char c);
  float Value() const;

 private:
  enum class Stage : std::uint8_t {
    kBlanks,
    kSign,
    kMantissa,
    kExponentMark,
    kExponentSign,
    kExponentDigits,
    kDone
  };
  // Enough significant digits to round any decimal to a float correctly: a float halfway
  // point needs fewer than 120. Digits beyond are folded into `sticky_`.
  static constexpr int kMaxDigits = 160;
  // The point moves one place a character, so its shift never comes near this in any text
  // that can exist; exponents are read up to it, so their sum with the shift is exact whenever
  // it decides the value. Both stay far from the limits of 64 bits.
  static constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;  // 1e17

  Stage stage_ = Stage::kBlanks;
  bool negative_ = false;
  bool sawDigit_ = false;
  bool sawPoint_ = false;
  bool sticky_ = false;  // a nonzero digit was dropped
  int digitCount_ = 0;
  char digits_[kMaxDigits] = {};
  std::int64_t pointShift_ = 0;  // decimal exponent of the kept digits, read as 0.ddd
  bool exponentNegative_ = false;
  std::int64_t exponent_ = 0;
};

// The offset a whole text gives by the rule above.
float ParseOffsetText(std::string_view text);
