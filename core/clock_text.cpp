#include "core/clock_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/clock_state.h"

ClockText FormatClockText(std::int16_t hour, std::int16_t minute, std::int16_t second) {
  // Room for any 16-bit values; the clock's ranges give at most 10 characters, and anything
  // longer is cut to the 10 the text holds.
  char line[40];
  int length = std::snprintf(line, sizeof line, " %02d:%02d", hour, minute);
  if (g_clockState.showSeconds == 1) {
    std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), ":%02d ", second);
  }
  ClockText result{};
  const std::size_t kept = std::min(std::strlen(line), sizeof result.text - 1);
  std::memcpy(result.text, line, kept);
  return result;
}
