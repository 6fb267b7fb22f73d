// A place's offset as the clock applies it, and as the clock writes it.
#pragma once

#include <chrono>

// The offset in minutes east of UTC: reduced modulo 24 hours (a non-finite one counts as 0),
// its minutes the truncated fraction of the hours. -1439..1439.
int OffsetMinutes(float offsetHours);

// A place without a zone of its own: its fixed offset, one hour more while `daylightFlag` (the
// user's daylight hour) is set.
std::chrono::seconds FixedOffset(float offsetHours, bool daylightFlag);

// An offset as the clock writes it: "UTC+05:45", "UTC-04:00", and with the seconds when it has
// any (local mean time: Amsterdam's "UTC+00:19:32").
struct UtcOffsetText {
  char text[32];
};
UtcOffsetText UtcOffsetName(std::chrono::seconds offset);
