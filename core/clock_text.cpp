#include "core/clock_text.h"

#include <cstdio>

#include "core/clock_state.h"

ClockText FormatClockText(std::int16_t hour, std::int16_t minute, std::int16_t second) {
  ClockText result{};
  // The buffer bounds the text even for values outside the clock's ranges.
  int length = std::snprintf(result.text, sizeof result.text, " %02d:%02d", hour, minute);
  if (g_clockState.showSeconds == 1 && length >= 0 &&
      static_cast<std::size_t>(length) < sizeof result.text) {
    std::snprintf(result.text + length, sizeof result.text - static_cast<std::size_t>(length),
                  ":%02d ", second);
  }
  return result;
}
