// The time at the current location, the chime decision and the text the window shows.
#pragma once

#include <cstdint>

struct LocationTime {
  std::int16_t hour;    // 0-23
  std::int16_t minute;  // 0-59
  std::int16_t second;  // 0-59
};

// The text the clock shows: " hh:mm" or " hh:mm:ss ", at most 10 characters.
struct ClockText {
  char text[11];
};

// The time now at the place shown: in g_clockState.currentZone by that zone's own rules when
// the database holds it, else at g_clockState.currentOffset plus the local daylight hour (TZ
// read from the environment afresh on every call).
LocationTime ComputeLocationTime();

// True on a full hour of the shown time (minute and second 0) while the chime is on.
bool IsChimeMoment(std::int16_t hour, std::int16_t minute, std::int16_t second);

// The clock text, with seconds when g_clockState.showSeconds equals 1.
ClockText FormatClockText(std::int16_t hour, std::int16_t minute, std::int16_t second);
