// Whether a zone of the database is on summer time at a UTC instant: its offset is above its
// standard offset. The data's own daylight flag is no guide to that: it is also set for
// "daylight" time below the standard offset (Irish winter, Moroccan Ramadan time).
#pragma once

#include <cstdint>

#include "core/zone_database.h"

// The standard offset of the period (between two switches) that holds the instant:
// - on the data's daylight time, the offset of the nearest period on standard time (before it,
//   else after it), unless that one is the higher: then the daylight time is the standard;
// - on standard time, its own offset, unless the periods on both sides are daylight time with
//   a lower offset (Dublin's summer between two winters): then the lower of those.
int StandardOffsetAt(const TimeZone& zone, std::int64_t unixSeconds);

// Whether the zone's offset at the instant is above StandardOffsetAt. The answer holds until
// the next switch and is kept until then, so asking once a second costs one comparison.
bool SummerTimeAt(const TimeZone& zone, std::int64_t unixSeconds);
