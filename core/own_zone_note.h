// What is said when TZ (from the environment or zonalume.ini) names a zone of the database
// that cannot be used: places without a zone then take the default daylight rules.
#pragma once

#include <string>
#include <string_view>

// The tooltip's line, in the user's language: Your zone "Europe/Berln" is not in the
// time-zone database. Empty when
// `tz` names no system zone, or one that was found.
std::string OwnZoneNote(std::string_view tz);

// The line standard error gets:
// zonalume: your zone "Europe/Berln" (TZ) is not in the time-zone database; places without a
// zone take the default daylight rules
std::string OwnZoneWarning(std::string_view tz);

// OwnZoneNote for TZ as it is now, made again only when TZ changes.
const std::string& CurrentOwnZoneNote();

// Writes OwnZoneWarning for TZ as it is now, once for each value in a run. Asking again for
// the same value, as the clock does once a second, allocates nothing.
void WarnOnceAboutOwnZone();
