// What is said when TZ (from the environment or zonalume.ini) names a zone of the database
// that cannot be used: places without a zone then take the default daylight rules.
#pragma once

#include <string>
#include <string_view>

// Both sayings of one problem, from one lookup of the zone; both empty when `tz` names no
// system zone, or one that was found.
struct OwnZoneProblem {
  // The tooltip's line, in the user's language:
  // Your zone "Europe/Berln" is not in the time-zone database
  std::string note;
  // The line standard error gets:
  // zonalume: your zone "Europe/Berln" (TZ) is not in the time-zone database; places without a
  // zone take the default daylight rules
  std::string warning;
};
OwnZoneProblem OwnZoneProblemOf(std::string_view tz);

// The note for TZ as it is now. The zone is looked at again only when TZ changes, and then the
// warning is written to standard error, once for each value in a run; asking again for the same
// value, as the clock does once a second, allocates nothing.
const std::string& CurrentOwnZoneNote();
