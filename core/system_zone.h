// TZ values that name a zone of the system's time-zone database (":America/New_York",
// "Europe/Berlin"). Their daylight hour is the zone's summer time (summer_time.h), from the
// zone's file read as the places' zones are (zone_database.h); every other value is left to the
// three-letter convention (tz_convention.h).
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "core/zone_database.h"

// Whether a TZ value names a system zone: it begins with ':', or it contains '/' and does not
// begin as the convention does (three letters and an hour number: "CET-1CEST,M3.5.0,M10.5.0/3"
// keeps the convention's meaning). ":" alone names the system's own zone, /etc/localtime.
bool NamesSystemZone(std::string_view value);

// Whether the daylight hour is added at a UTC instant for the zone that `tz`, a TZ value,
// names (":" alone /etc/localtime, a name beginning with '/' that file, any other name the
// database's (TZDIR, by default /usr/share/zoneinfo)). Nothing when `tz` does not name a system
// zone, or names one whose file is missing or no valid zone file: the caller then uses the default
// zone, as for a malformed value.
std::optional<bool> SystemZoneDaylightAt(std::string_view tz, std::chrono::sys_seconds utc);

// The zone that `tz` names, or why there is none; nullptr when `tz` names no system zone.
// Asking again for the same value, as the clock does once a second, allocates nothing.
const ZoneLookup* SystemZoneLookup(std::string_view tz);

// The name under which a TZ value that names a system zone is shown: without its ':', and
// ":" alone as /etc/localtime.
std::string_view SystemZoneName(std::string_view tz);
