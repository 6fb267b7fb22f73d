// A place's own zone, from the time-zone database (zone_database.h): the one zone file the
// place names is read, never the whole database, and TZ is never touched.
#pragma once

#include <string>
#include <string_view>

#include "core/zone_database.h"

// The zone the database holds under `name`, or why there is none: a name that is no zone name
// (zone_name.h) is missing from the database without a look. Asking again for the place shown
// (once a tick) costs two comparisons.
const ZoneLookup& FindPlaceZone(std::string_view name);

// Why a lookup found no zone: "is not in the time-zone database", "cannot be read (Permission
// denied)", ...; empty when it found one.
std::string ZoneProblem(const ZoneLookup& lookup);

// A name as it may be shown and written: a byte outside printable ASCII (no database name has
// one; a data file may) becomes '?', so the tooltip stays valid UTF-8 and a terminal gets no
// control characters.
std::string PrintableName(std::string_view name);

// The sentences that say why a zone named in the tooltip cannot be used, in English (each is
// translated where the line is made): the name's %s first, then for `unreadable` the reason's.
struct ZoneNoteFormats {
  const char* missing;
  const char* unreadable;
  const char* notAZone;
};

// The tooltip's line on `lookup`'s problem with the zone `name`, in the user's language; empty
// when the zone was found.
std::string ZoneNoteLine(const ZoneNoteFormats& formats, std::string_view name,
                         const ZoneLookup& lookup);

// Why a place's zone is not used: ZoneProblem, or for a copy under right/ the zone to name.
std::string PlaceProblem(std::string_view zoneName, const ZoneLookup& lookup);

// Why the place shown has no zone, as the tooltip says it ("Zone "Pacific/Aukland" is not in
// the time-zone database"), in the user's language; empty when its zone was found or it names
// none.
std::string PlaceZoneNote(std::string_view zoneName, const ZoneLookup& lookup);

// The line standard error gets when a place whose zone cannot be used is shown:
// zonalume: zone "Pacific/Aukland" of Auckland is not in the time-zone database; showing
// UTC+12:00 and your daylight hour
std::string PlaceZoneWarning(std::string_view zoneName, std::string_view placeName,
                             float offsetHours, const ZoneLookup& lookup);

// Writes PlaceZoneWarning for the place shown, once for each place and zone in a run.
void WarnOnceAboutPlaceZone(const ZoneLookup& lookup);
