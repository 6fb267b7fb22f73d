#include "core/location_time.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock_offset.h"
#include "core/clock_state.h"
#include "core/daylight.h"
#include "core/system_zone.h"
#include "core/tz_convention.h"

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

LocationTime TimeOfDay(sys_seconds local) {
  const hh_mm_ss<seconds> clock{local - floor<days>(local)};
  return LocationTime{static_cast<std::int16_t>(clock.hours().count()),    // 0-23
                      static_cast<std::int16_t>(clock.minutes().count()),  // 0-59
                      static_cast<std::int16_t>(clock.seconds().count())};
}

LocationTime LocationTimeAt(sys_seconds utc, float offsetHours, bool daylightFlag) {
  // The offset moves the time of day by whole minutes, so the seconds stay UTC's and a
  // crossing of midnight only changes the hour.
  return TimeOfDay(utc + FixedOffset(offsetHours, daylightFlag));
}

bool IsChimeMoment(std::int16_t /*hour*/, std::int16_t minute, std::int16_t second) {
  return minute == 0 && second == 0 && g_clockState.chimeOn != 0;
}
