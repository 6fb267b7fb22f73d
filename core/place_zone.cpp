#include "core/place_zone.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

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

constexpr const char* kZoneDirectory = "/usr/share/zoneinfo/";

// Files of the directory that are no zones of the database, or not of this one.
constexpr std::array<std::string_view, 11> kNotZones = {
    "Factory",      "iso3166.tab", "right",     "+VERSION",    "version",          "zone.tab",
    "zone1970.tab", "zonenow.tab", "tzdata.zi", "leapseconds", "leap-seconds.list"};

// Whether the database lists `name`: no piece of it empty, beginning with a dot or "posix"
// (the copies of the zones under posix/, posixrules), or one of the files that are no zones.
bool Listed(std::string_view name) {
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view piece = name.substr(start, end - start);
    if (piece.empty() || piece.front() == '.' || piece.starts_with("posix")) return false;
    for (const std::string_view other : kNotZones) {
      if (piece == other) return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

const TzifZone* FindPlaceZone(std::string_view name) {
  // Each answer stays for the life of the process (a map's nodes do not move), so a zone found
  // stays valid whatever is asked after it; at most one per name the places give.
  static std::map<std::string, std::optional<TzifZone>, std::less<>> answers;
  static const std::pair<const std::string, std::optional<TzifZone>>* last = nullptr;
  if (last == nullptr || name != last->first) {
    auto it = answers.find(name);
    if (it == answers.end()) {
      std::optional<TzifZone> zone;
      if (IsZoneNameShape(name) && Listed(name)) {
        zone = ReadTzifZone(kZoneDirectory + std::string(name));
      }
      it = answers.emplace(std::string(name), std::move(zone)).first;
    }
    last = &*it;
  }
  return last->second ? &*last->second : nullptr;
}

LocationTime ZoneTimeAt(sys_seconds utc, const TzifZone& zone) {
  const sys_seconds local = utc + zone.InfoAt(utc).offset;
  const hh_mm_ss<seconds> clock{local - floor<days>(local)};
  return LocationTime{static_cast<std::int16_t>(clock.hours().count()),
                      static_cast<std::int16_t>(clock.minutes().count()),
                      static_cast<std::int16_t>(clock.seconds().count())};
}
