#include "core/clock_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/clock_state.h"

namespace {

bool TwoDigitValue(std::int16_t value) {
  return value >= 0 && value <= 99;
}

// Writes a value of 0-99 as two digits ("%02d") and returns the end.
char* PutTwoDigits(char* out, std::int16_t value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
  return out + 2;
}

}  // namespace

ClockText FormatClockText(std::int16_t hour, std::int16_t minute, std::int16_t second) {
  const bool withSeconds = g_clockState.showSeconds == 1;
  ClockText result{};
  // The clock's ranges, at every tick: written digit by digit, " hh:mm" or " hh:mm:ss ".
  if (TwoDigitValue(hour) && TwoDigitValue(minute) && (!withSeconds || TwoDigitValue(second))) {
    char* out = result.text;
    *out++ = ' ';
    out = PutTwoDigits(out, hour);
    *out++ = ':';
    out = PutTwoDigits(out, minute);
    if (withSeconds) {
      *out++ = ':';
      out = PutTwoDigits(out, second);
      *out = ' ';
    }
    return result;
  }
  // Room for any 16-bit values; anything longer than the 10 characters the text holds is cut.
  char line[40];
  int length = std::snprintf(line, sizeof line, " %02d:%02d", hour, minute);
  if (withSeconds) {
    std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), ":%02d ", second);
  }
  const std::size_t kept = std::min(std::strlen(line), sizeof result.text - 1);
  std::memcpy(result.text, line, kept);
  return result;
}
