// A place's own zone, from the system's time-zone database (/usr/share/zoneinfo): the one
// zone file the place names is read, never the whole database, and TZ is never touched.
#pragma once

#include <chrono>
#include <string_view>

#include "core/clock_text.h"
#include "core/tzif_zone.h"

// Whether `name` may be looked up at all: 1 to 64 bytes and not a path (no leading '/', no
// ".." piece). Any other name is asked of the database, which holds it or not.
bool IsZoneNameShape(std::string_view name);

// The zone the database holds under `name`, its file read; nullptr for a name of the wrong
// shape, a name the database does not hold, a zone file it cannot read, or no database at
// all. The database holds the files under /usr/share/zoneinfo, less those a piece of whose
// name begins with "posix" or a dot, the "right" tree (leap seconds counted), "Factory" and
// the tables that are no zones (zone.tab, tzdata.zi, ...). Each name's answer is kept, so a
// zone found stays valid, a file is read once, and asking again for the place shown (once a
// tick) costs one comparison.
const TzifZone* FindPlaceZone(std::string_view name);

// The time of day in `zone` at a UTC instant, by the zone's own rules.
LocationTime ZoneTimeAt(std::chrono::sys_seconds utc, const TzifZone& zone);
