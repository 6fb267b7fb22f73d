// The time of day at a location, from a UTC instant, the location's offset and the local
// daylight flag. Pure: the building block of ComputeLocationTime().
#pragma once

#include <chrono>

#include "core/clock_offset.h"
#include "core/clock_text.h"

// The daylight flag of the user's own zone at a UTC instant, TZ read from the environment now.
bool LocalDaylightAt(std::chrono::sys_seconds utc);

// Hour, minute and second at `offsetHours` east of UTC, one hour later when `daylightFlag`
// is set.
// Minutes come from the offset's fraction, truncated: 5.5 gives 30, 5.45 (a float just below)
// gives 26. An offset of 24 hours or more either way is reduced modulo 24 hours first, and a
// non-finite offset counts as 0, so the hour is always 0-23.
LocationTime LocationTimeAt(std::chrono::sys_seconds utc, float offsetHours, bool daylightFlag);
