// The date at the place shown and its zone, as the clock's tooltip says them:
// "Monday 21 December 2026, NZDT (UTC+13:00)".
#pragma once

#include <chrono>

#include "core/zone_database.h"

// Weekday, day, month and year at the place in the user's language (LongDate), then its zone:
// the zone's abbreviation and its offset from UTC now. An abbreviation that is itself an offset
// ("+0545") is left out. A place whose zone was not found has a second line saying why
// (PlaceZoneNote), and a place that follows the user's own zone, when TZ names one that cannot
// be used, a line saying so (OwnZoneNote). Valid UTF-8, at most 191 bytes.
struct PlaceDateText {
  char text[192];
};

// The date in `zone` at a UTC instant, by the zone's own rules.
PlaceDateText ZoneDateAt(std::chrono::sys_seconds utc, const TimeZone& zone);

// The date at `offsetHours` east of UTC, one hour later when `daylightFlag` is set, reckoned as
// the clock's time is (the offset reduced modulo 24 hours, its minutes truncated); the zone
// reads "UTC+05:45", the daylight hour included.
PlaceDateText OffsetDateAt(std::chrono::sys_seconds utc, float offsetHours, bool daylightFlag);

// The date now at the place shown: its zone's when the database holds it, else its offset's
// with the local daylight hour (as ComputeLocationTime reckons the time), and then, for a zone
// named but not found, the line that says why.
PlaceDateText ComputePlaceDate();
