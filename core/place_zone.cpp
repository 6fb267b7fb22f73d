#include "core/place_zone.h"

#include <date/tz.h>

#include <exception>
#include <string>

using namespace std::chrono;

bool IsZoneNameShape(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

const date::time_zone* LookUp(std::string_view name) {
  if (!IsZoneNameShape(name)) return nullptr;
  try {
    const date::time_zone* zone = date::locate_zone(name);
    // The zone's file is read on its first use: use it now, so that a file that cannot be
    // read fails here, once, and not at a tick.
    zone->get_info(sys_seconds{});
    return zone;
  } catch (const std::exception&) {
    // Not in the database, an unreadable zone file, or no database at all.
    return nullptr;
  }
}

}  // namespace

const date::time_zone* FindPlaceZone(std::string_view name) {
  static std::string asked;
  static const date::time_zone* found = nullptr;
  static bool answered = false;
  if (!answered || name != asked) {
    asked = name;
    found = LookUp(name);
    answered = true;
  }
  return found;
}

LocationTime ZoneTimeAt(sys_seconds utc, const date::time_zone& zone) {
  const sys_seconds local = utc + zone.get_info(utc).offset;
  const hh_mm_ss<seconds> clock{local - floor<days>(local)};
  return LocationTime{static_cast<std::int16_t>(clock.hours().count()),
                      static_cast<std::int16_t>(clock.minutes().count()),
                      static_cast<std::int16_t>(clock.seconds().count())};
}
