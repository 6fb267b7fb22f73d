#include "core/system_zone.h"

#include <string_view>

#include "core/tz_convention.h"
#include "core/zone_database.h"

bool NamesSystemZone(std::string_view value) {
  if (!value.empty() && value.front() == ':') return true;
  return value.find('/') != std::string_view::npos && !StartsAsConvention(value);
}

std::optional<bool> SystemZoneDaylightAt(std::string_view tz, std::chrono::sys_seconds utc) {
  if (!NamesSystemZone(tz)) return std::nullopt;
  std::string_view name = tz;
  if (name.front() == ':') name.remove_prefix(1);
  // The same database and reader as the places' zones; the clock asks once a second, and the
  // answer for the same name is kept.
  static RecentZone recent;
  const absl::TimeZone* zone = recent.For(name).Zone();
  if (zone == nullptr) return std::nullopt;
  return ZoneInfoAt(*zone, utc.time_since_epoch().count()).is_dst;
}
