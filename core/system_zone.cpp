#include "core/system_zone.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "core/tz_convention.h"
#include "core/zone_file.h"

namespace {

// Where the C library looks for a zone's file: an absolute name as given, ":" alone the
// system's own zone, any other name under TZDIR or the database's usual directory.
std::string ZoneFilePath(std::string_view name) {
  if (name.empty()) return "/etc/localtime";
  if (name.front() == '/') return std::string(name);
  const char* dir = std::getenv("TZDIR");
  std::string path = (dir != nullptr && *dir != '\0') ? dir : "/usr/share/zoneinfo";
  path += '/';
  path += name;
  return path;
}

// IsUsableZoneFile for the file `name` names, asked again only when the name or TZDIR
// changes. The clock asks every second; the C library reads a zone's file once for each TZ
// value too, so looking again finds nothing new.
bool IsKnownZone(std::string_view name) {
  static std::string checkedName;
  static std::string checkedDirectory;
  static bool checked = false;
  static bool known = false;
  const char* dir = std::getenv("TZDIR");
  const std::string_view directory = dir != nullptr ? dir : "";
  if (!checked || name != checkedName || directory != checkedDirectory) {
    checkedName = name;
    checkedDirectory = directory;
    checked = true;
    known = IsUsableZoneFile(ZoneFilePath(name));
  }
  return known;
}

}  // namespace

bool NamesSystemZone(std::string_view value) {
  if (!value.empty() && value.front() == ':') return true;
  return value.find('/') != std::string_view::npos && !StartsAsConvention(value);
}

std::optional<bool> SystemZoneDaylightAt(std::string_view tz, std::chrono::sys_seconds utc) {
  if (!NamesSystemZone(tz)) return std::nullopt;
  std::string_view name = tz;
  if (name.front() == ':') name.remove_prefix(1);
  if (!IsKnownZone(name)) return std::nullopt;

  // tzset() re-reads TZ when it changed; localtime_r alone need not.
  ::tzset();
  const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  if (::localtime_r(&t, &local) == nullptr) return std::nullopt;
  return local.tm_isdst > 0;
}
