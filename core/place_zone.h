// A place's own zone, from the system's time-zone database (/usr/share/zoneinfo) through
// Howard Hinnant's date library. Its zone API is the one C++20 put into <chrono>
// (date::locate_zone, date::time_zone::get_info), so moving to the standard library when the
// compiler ships it is a rename. It reads zone files itself; it never touches TZ.
#pragma once

#include <chrono>
#include <string_view>

#include "core/clock_text.h"

namespace date {
class time_zone;
}

// Whether `name` may be looked up at all: 1 to 64 bytes and not a path (no leading '/', no
// ".." piece). Any other name is asked of the database, which holds it or not.
bool IsZoneNameShape(std::string_view name);

// The zone the database holds under `name`, its file read; nullptr for a name of the wrong
// shape, a name the database does not hold, a zone file it cannot read, or no database at
// all. The last name asked and its answer are kept, so asking again for the place shown (once
// a tick) costs one comparison, and the database is looked at only when the name changes.
const date::time_zone* FindPlaceZone(std::string_view name);

// The time of day in `zone` at a UTC instant, by the zone's own rules.
LocationTime ZoneTimeAt(std::chrono::sys_seconds utc, const date::time_zone& zone);
