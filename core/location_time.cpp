#include "core/location_time.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock_state.h"
#include "core/daylight.h"
#include "core/own_zone_note.h"
#include "core/place_zone.h"
#include "core/system_zone.h"
#include "core/tz_convention.h"
#include "core/utc_clock.h"

using namespace std::chrono;

namespace {

// ZoneFromTz, parsed again only when the value (or its absence) changes: the clock reads TZ at
// every tick, and it changes rarely if ever.
const LocalZone& ConventionZone(std::optional<std::string_view> tz) {
  static std::optional<std::string> parsedValue;
  static LocalZone zone;
  static bool parsed = false;
  if (!parsed || tz.has_value() != parsedValue.has_value() || (tz && *tz != *parsedValue)) {
    parsedValue = tz ? std::optional<std::string>(*tz) : std::nullopt;
    zone = ZoneFromTz(tz);
    parsed = true;
  }
  return zone;
}

}  // namespace

bool LocalDaylightAt(sys_seconds utc) {
  // TZ is read afresh, so a changed environment takes effect at the next tick. A zone of the
  // system's database gives its summer time; a name it does not hold falls back to the
  // default zone, as a malformed value does (such a name never follows the convention).
  const char* env = std::getenv("TZ");
  const std::optional<std::string_view> tz =
      env != nullptr ? std::optional<std::string_view>(env) : std::nullopt;
  const std::optional<bool> systemFlag = tz ? SystemZoneDaylightAt(*tz, utc) : std::nullopt;
  return systemFlag ? *systemFlag : DaylightInEffect(ConventionZone(tz), utc);
}

LocationTime LocationTimeAt(sys_seconds utc, float offsetHours, bool daylightFlag) {
  const sys_days day = floor<days>(utc);
  const hh_mm_ss<seconds> clock{utc - day};
  const int utcHour = static_cast<int>(clock.hours().count());      // 0-23
  const int utcMinute = static_cast<int>(clock.minutes().count());  // 0-59
  const int utcSecond = static_cast<int>(clock.seconds().count());  // 0-59

  const int shifted = OffsetMinutes(offsetHours);
  const int wholeHours = shifted / 60;     // -23..23
  const int offsetMinutes = shifted % 60;  // -59..59, the sign of wholeHours

  int hour = utcHour + wholeHours;
  int minute = utcMinute + offsetMinutes;
  if (minute > 59) {
    minute -= 60;
    hour += 1;
  } else if (minute < 0) {
    minute += 60;
    hour -= 1;
  }
  hour += daylightFlag ? 1 : 0;    // -24..48
  hour = ((hour % 24) + 24) % 24;  // the same time of day, 0-23

  return LocationTime{static_cast<std::int16_t>(hour), static_cast<std::int16_t>(minute),
                      static_cast<std::int16_t>(utcSecond)};
}

LocationTime ComputeLocationTime() {
  // A place with a zone the database holds shows that zone's time by its own rules; TZ plays
  // no part. Without one (or without a database) it shows its offset and the local hour, and
  // a zone named but not found, the place's or the user's own, is said once on standard error.
  const sys_seconds now = UtcNow();
  const ZoneLookup& lookup = FindPlaceZone(g_clockState.currentZone);
  if (const TimeZone* zone = lookup.Zone()) return ZoneTimeAt(now, *zone);
  WarnOnceAboutPlaceZone(lookup);
  WarnOnceAboutOwnZone();
  return LocationTimeAt(now, g_clockState.currentOffset, LocalDaylightAt(now));
}

bool IsChimeMoment(std::int16_t /*hour*/, std::int16_t minute, std::int16_t second) {
  return minute == 0 && second == 0 && g_clockState.chimeOn != 0;
}
