// The time of day at a place: from its local time, or from a UTC instant, a fixed offset and
// the user's daylight flag; and the user's daylight flag itself.
#pragma once

#include <chrono>
#include <cstdint>

struct LocationTime {
  std::int16_t hour;    // 0-23
  std::int16_t minute;  // 0-59
  std::int16_t second;  // 0-59
};

// The daylight flag of the user's own zone at a UTC instant, TZ read from the environment now.
bool LocalDaylightAt(std::chrono::sys_seconds utc);

// The time of day of a local time (counted as if it were UTC: the instant plus the offset).
LocationTime TimeOfDay(std::chrono::sys_seconds local);

// Hour, minute and second at `offsetHours` east of UTC, one hour later when `daylightFlag`
// is set.
// Minutes come from the offset's fraction, truncated: 5.5 gives 30, 5.45 (a float just below)
// gives 26. An offset of 24 hours or more either way is reduced modulo 24 hours first, and a
// non-finite offset counts as 0, so the hour is always 0-23.
LocationTime LocationTimeAt(std::chrono::sys_seconds utc, float offsetHours, bool daylightFlag);

// True on a full hour of the shown time (minute and second 0) while g_clockState.chimeOn is set.
bool IsChimeMoment(std::int16_t hour, std::int16_t minute, std::int16_t second);
