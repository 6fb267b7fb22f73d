#include "core/offset_number.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "base/ascii.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::int64_t Saturate(std::int64_t v, std::int64_t limit) {
  return v > limit ? limit : (v < -limit ? -limit : v);
}

}  // namespace

void OffsetNumberReader::Feed(char c) {
  switch (stage_) {
    case Stage::kBlanks:
      if (IsBlank(c)) return;
      stage_ = Stage::kSign;
      [[fallthrough]];
    case Stage::kSign:
      stage_ = Stage::kMantissa;
      if (c == '+' || c == '-') {
        negative_ = (c == '-');
        return;
      }
      [[fallthrough]];
    case Stage::kMantissa:
      if (base::IsAsciiDigit(c)) {
        sawDigit_ = true;
        if (digitCount_ == 0 && c == '0') {
          // A leading zero is not significant; after the point it moves the point.
          if (sawPoint_) pointShift_ = Saturate(pointShift_ - 1, kExponentLimit);
        } else if (digitCount_ < kMaxDigits) {
          digits_[digitCount_++] = c;
          if (!sawPoint_) pointShift_ = Saturate(pointShift_ + 1, kExponentLimit);
        } else {
          if (c != '0') sticky_ = true;
          if (!sawPoint_) pointShift_ = Saturate(pointShift_ + 1, kExponentLimit);
        }
        return;
      }
      if (c == '.' && !sawPoint_) {
        sawPoint_ = true;
        return;
      }
      // An exponent only counts after at least one mantissa digit.
      stage_ = (sawDigit_ && (c == 'e' || c == 'E')) ? Stage::kExponentMark : Stage::kDone;
      return;
    case Stage::kExponentMark:
      if (c == '+' || c == '-') {
        exponentNegative_ = (c == '-');
        stage_ = Stage::kExponentSign;
        return;
      }
      [[fallthrough]];
    case Stage::kExponentSign:
    case Stage::kExponentDigits:
      if (base::IsAsciiDigit(c)) {
        stage_ = Stage::kExponentDigits;
        if (exponent_ < kExponentLimit) exponent_ = exponent_ * 10 + (c - '0');
        return;
      }
      // "5e" or "5e+" without digits: the mark is not part of the number.
      if (stage_ != Stage::kExponentDigits) exponent_ = 0;
      stage_ = Stage::kDone;
      return;
    case Stage::kDone:
      return;
  }
}

float OffsetNumberReader::Value() const {
  if (!sawDigit_) return 0.0f;
  if (digitCount_ == 0) return negative_ ? -0.0f : 0.0f;  // only zeros
  // exponent_ is 0 unless exponent digits were read.
  std::int64_t exponent = exponentNegative_ ? -exponent_ : exponent_;
  // 0.d * 10^total is beyond a float's range well before |total| reaches 100, so the text
  // handed to the conversion keeps its exponent short.
  std::int64_t total = Saturate(pointShift_ + exponent, 100);

  // "0.<digits>[1]e<total>": bounded by kMaxDigits, converted without the C locale.
  char text[kMaxDigits + 32];
  int length = 0;
  text[length++] = '0';
  text[length++] = '.';
  for (int i = 0; i < digitCount_; ++i) text[length++] = digits_[i];
  if (sticky_) text[length++] = '1';
  length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "e%lld",
                          static_cast<long long>(total));

  float value = 0.0f;
  auto result = std::from_chars(text, text + length, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    value = total > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  }
  return negative_ ? -value : value;
}

float ParseOffsetText(std::string_view text) {
  OffsetNumberReader reader;
  for (char c : text) reader.Feed(c);
  return reader.Value();
}
