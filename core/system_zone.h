// TZ values that name a zone of the system's time-zone database (":America/New_York",
// "Europe/Berlin"). Their daylight flag is the C library's, read under that TZ; every other
// value is left to the three-letter convention (tz_convention.h).
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// Whether a TZ value names a system zone: it begins with ':', or it contains '/' and does not
// begin as the convention does (three letters and an hour number: "CET-1CEST,M3.5.0,M10.5.0/3"
// keeps the convention's meaning). ":" alone names the system's own zone, /etc/localtime.
bool NamesSystemZone(std::string_view value);

// The daylight flag of the zone that `tz`, the TZ value in the environment, names at a UTC
// instant, from the C library's localtime_r (which reads TZ from the environment itself).
// Nothing when `tz` does not name a system zone, or names one that the database does not hold
// (no readable zone file in TZDIR, by default /usr/share/zoneinfo): the caller then uses the
// default zone, as for a malformed value.
std::optional<bool> SystemZoneDaylightAt(std::string_view tz, std::chrono::sys_seconds utc);
