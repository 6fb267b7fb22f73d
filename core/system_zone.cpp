/*
 * Tells zone names from convention values, looks up the named zone's file and asks it for summer
 * time.
 */
#include "core/system_zone.h"

#include <string_view>

#include "core/summer_time.h"
#include "core/tz_convention.h"
#include "core/zone_database.h"

bool NamesSystemZone(std::string_view value) {
  // Tested first, so ":EST5EDT" names a zone although "EST5EDT" does not.
  if (!value.empty() && value.front() == ':') return true;
  return value.find('/') != std::string_view::npos && !StartsAsConvention(value);
}

const ZoneLookup* SystemZoneLookup(std::string_view tz) {
  if (!NamesSystemZone(tz)) return nullptr;
  // front() needs a non-empty value, which NamesSystemZone has ensured; ":" alone becomes an empty
  // name for the lookup.
  if (tz.front() == ':') tz.remove_prefix(1);
  // The same database and reader as the places' zones; the answer for the same name is kept.
  static RecentZone recent;
  return &recent.For(tz);
}

std::string_view SystemZoneName(std::string_view tz) {
  if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
  return tz.empty() ? std::string_view("/etc/localtime") : tz;
}

std::optional<bool> SystemZoneDaylightAt(std::string_view tz, std::chrono::sys_seconds utc) {
  const ZoneLookup* lookup = SystemZoneLookup(tz);
  const TimeZone* zone = lookup != nullptr ? lookup->Zone() : nullptr;
  if (zone == nullptr) return std::nullopt;
  return SummerTimeAt(*zone, utc.time_since_epoch().count());
}
