// libFuzzer target for the two file readers and what their text feeds: the location parser
// (whole text and chunked alike), the settings reader, the TZ convention with its rules, the
// daylight calendar and the location time, and the zone file check with the time-zone library's
// reading of what passes it. Any disagreement or out-of-range value aborts.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "core/daylight.h"
#include "core/location_parser.h"
#include "core/location_time.h"
#include "core/settings_reader.h"
#include "core/tz_convention.h"
#include "core/zone_database.h"
#include "core/zone_file.h"

namespace {

LocationTable g_whole;
LocationTable g_chunked;

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckTable(const LocationTable& table) {
  Check(table.count >= 0 && table.count <= kMaxLocations);
  for (int i = 0; i < table.count; ++i) {
    Check(std::memchr(table.records[i].name, '\0', kLocationNameSize) != nullptr);
  }
}

void CheckZone(std::string_view value, std::chrono::sys_seconds utc) {
  const LocalZone zone = ZoneFromTz(value);
  Check(!zone.rules || zone.hasDaylight);
  Check(!DaylightInEffect(zone, utc) || zone.hasDaylight);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);

  ParseLocationText(std::string_view(text, size), g_whole);
  CheckTable(g_whole);

  // The same text in chunks whose sizes come from the text itself.
  {
    LocationParser parser(g_chunked);
    std::size_t at = 0;
    while (at < size) {
      std::size_t chunk = 1 + static_cast<std::size_t>(data[at] % 13);
      if (chunk > size - at) chunk = size - at;
      if (!parser.Feed(text + at, chunk)) break;
      at += chunk;
    }
    parser.Finish();
  }
  Check(std::memcmp(&g_whole, &g_chunked, sizeof g_whole) == 0);

  const std::chrono::sys_seconds instants[] = {
      std::chrono::sys_days{std::chrono::year{2024} / 3 / 10} + std::chrono::hours{7},
      std::chrono::sys_days{std::chrono::year{1986} / 10 / 26} + std::chrono::hours{6},
      std::chrono::sys_days{std::chrono::year{2025} / 12 / 31} + std::chrono::hours{23},
  };
  for (int i = 0; i < g_whole.count; ++i) {
    for (const auto& utc : instants) {
      for (bool withDaylight : {false, true}) {
        const LocationTime t = LocationTimeAt(utc, g_whole.records[i].offsetHours, withDaylight);
        Check(t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59);
      }
    }
  }

  // The text as a settings file, and as a TZ value of its own.
  if (auto tz = TzValueFromSettings(std::string_view(text, size))) {
    Check(tz->size() <= SettingsReader::kMaxLineLength - 3);
    for (const auto& utc : instants) CheckZone(*tz, utc);
  }
  for (const auto& utc : instants) CheckZone(std::string_view(text, size), utc);

  // The bytes as a zone file. The library keeps every zone it loads for the life of the
  // process, one a path, so only the first inputs that pass the check are loaded, each from a
  // file of its own; each instant then has an abbreviation and an offset within a day.
  static int loaded = 0;
  if (ZoneHeaderFits(std::string_view(text, size)) && loaded < 2000) {
    const std::string path =
        "/tmp/zonalume-fuzz-zone-" + std::to_string(::getpid()) + "-" + std::to_string(loaded++);
    std::ofstream(path, std::ios::binary).write(text, static_cast<std::streamsize>(size));
    const ZoneLookup& lookup = LoadZoneFile(path);
    std::remove(path.c_str());
    if (const TimeZone* zone = lookup.Zone()) {
      for (const auto& utc : instants) {
        const ZoneInfo info = ZoneInfoAt(*zone, utc.time_since_epoch().count());
        Check(info.abbr != nullptr && info.offset > -86400 && info.offset < 86400);
      }
    }
  }
  return 0;
}
