// The text the window shows of the time at the place.
#pragma once

#include <cstdint>

// The text the clock shows: " hh:mm" or " hh:mm:ss ", at most 10 characters.
struct ClockText {
  char text[11];
};

// The clock text, with seconds when g_clockState.showSeconds equals 1.
ClockText FormatClockText(std::int16_t hour, std::int16_t minute, std::int16_t second);
