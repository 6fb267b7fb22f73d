// A place's own zone: the clock against the C library's localtime_r under that zone, on both
// sides of every switch of 2026 and 2027, with the user's own TZ in daylight time and out of
// it; names that are no zone of the database leave the place on its offset.
#include "core/place_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/clock_state.h"
#include "core/location_parser.h"
#include "core/location_time.h"
#include "core/place_clock.h"
#include "tests/core/core_test_support.h"

namespace {

using namespace std::chrono;

// Shows a place (its offset and zone name, as the Location dialog sets them) for the life of
// the guard, then the place of no zone at offset 0 again.
class ShownPlace {
 public:
  ShownPlace(float offset, const std::string& zone) {
    g_clockState.currentOffset = offset;
    std::strncpy(g_clockState.currentZone, zone.c_str(), sizeof g_clockState.currentZone - 1);
  }
  explicit ShownPlace(const LocationRecord& record) {
    g_clockState.currentOffset = record.offsetHours;
    std::memcpy(g_clockState.currentZone, record.zoneName, sizeof g_clockState.currentZone);
  }
  ~ShownPlace() {
    g_clockState.currentOffset = 0.0f;
    std::memset(g_clockState.currentZone, 0, sizeof g_clockState.currentZone);
  }
  ShownPlace(const ShownPlace&) = delete;
  ShownPlace& operator=(const ShownPlace&) = delete;
};

struct Expected {
  sys_seconds utc;
  int hour, minute, second;
};

// The C library's local time and UTC offset under TZ as it is set now.
std::tm LibcLocal(sys_seconds utc) {
  const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  ::localtime_r(&t, &local);
  return local;
}

// The instants where the C library's UTC offset for `zone` changes in 2026 and 2027 (found
// hour by hour, then to the second), and the C library's time of day on both sides of each,
// with a few instants between them.
std::vector<Expected> LibcTimesAround(const std::string& zone, int& switches) {
  ScopedEnv tz{"TZ", zone};
  ::tzset();
  std::vector<sys_seconds> instants = {Utc(2026, 1, 15, 12, 0), Utc(2026, 7, 15, 12, 0),
                                       Utc(2026, 12, 20, 13, 0), Utc(2027, 6, 30, 23, 59, 59)};
  switches = 0;
  const sys_seconds end = Utc(2028, 1, 1, 0, 0);
  for (sys_seconds at = Utc(2026, 1, 1, 0, 0); at < end; at += hours{1}) {
    if (LibcLocal(at).tm_gmtoff == LibcLocal(at + hours{1}).tm_gmtoff) continue;
    sys_seconds before = at, after = at + hours{1};  // offsets differ at the two ends
    while (after - before > seconds{1}) {
      const sys_seconds mid = before + (after - before) / 2;
      (LibcLocal(mid).tm_gmtoff == LibcLocal(before).tm_gmtoff ? before : after) = mid;
    }
    ++switches;
    instants.insert(instants.end(), {before, after, after + minutes{30}});
  }
  std::vector<Expected> out;
  for (const sys_seconds utc : instants) {
    const std::tm local = LibcLocal(utc);
    out.push_back({utc, local.tm_hour, local.tm_min, local.tm_sec});
  }
  return out;
}

struct PlaceCase {
  const char* zone;
  float offset;  // the standard offset the line holds
  int switches;  // in 2026 and 2027
};

class PlaceZoneTable : public ::testing::TestWithParam<PlaceCase> {};

// The user's own zone: daylight time all year, and never. A place with a zone ignores both.
const char* const kUserZones[] = {"XXX3XDT,J1/0,J365/25", "JST-9"};

TEST_P(PlaceZoneTable, ShowsTheZonesOwnTimeWhateverTheUsersZone) {
  const PlaceCase& c = GetParam();
  int switches = 0;
  const std::vector<Expected> expected = LibcTimesAround(c.zone, switches);
  EXPECT_EQ(switches, c.switches) << c.zone;
  for (const char* user : kUserZones) {
    ScopedEnv tz{"TZ", std::string(user)};
    {
      // The user's zone is what it is meant to be: a place at offset 0 without a zone shows
      // UTC plus the daylight hour.
      ShownPlace utcPlace(0.0f, "");
      const std::chrono::sys_seconds now = Utc(2026, 12, 20, 10, 0);
      ASSERT_EQ(PlaceClockAt(now).time.hour, user == kUserZones[0] ? 11 : 10) << user;
    }
    ShownPlace place(c.offset, c.zone);
    for (const Expected& e : expected) {
      const LocationTime t = PlaceClockAt(e.utc).time;
      const auto at = e.utc.time_since_epoch().count();
      EXPECT_EQ(t.hour, e.hour) << c.zone << " at " << at << " with TZ=" << user;
      EXPECT_EQ(t.minute, e.minute) << c.zone << " at " << at << " with TZ=" << user;
      EXPECT_EQ(t.second, e.second) << c.zone << " at " << at << " with TZ=" << user;
    }
  }
}

// The same places without the zone piece: the offset, plus the user's daylight hour.
TEST_P(PlaceZoneTable, WithoutTheZonePieceTheOffsetAndTheLocalHourApply) {
  const PlaceCase& c = GetParam();
  static LocationTable table;
  ParseLocationText("Place:" + std::to_string(c.offset) + "\n", table);
  ASSERT_EQ(table.count, 1);
  ShownPlace place(table.records[0]);
  for (const char* user : kUserZones) {
    ScopedEnv tz{"TZ", std::string(user)};
    const bool daylight = user == kUserZones[0];
    for (const sys_seconds utc : {Utc(2026, 4, 5, 1, 59, 59), Utc(2026, 12, 20, 13, 0)}) {
      const LocationTime t = PlaceClockAt(utc).time;
      const LocationTime part = LocationTimeAt(utc, c.offset, daylight);
      EXPECT_EQ(t.hour, part.hour) << c.zone << " with TZ=" << user;
      EXPECT_EQ(t.minute, part.minute) << c.zone << " with TZ=" << user;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceZoneTable,
    ::testing::Values(PlaceCase{"Pacific/Auckland", 12.0f, 4},
                      PlaceCase{"Australia/Sydney", 10.0f, 4},
                      PlaceCase{"Australia/Lord_Howe", 10.5f, 4},  // a half-hour shift
                      PlaceCase{"Pacific/Chatham", 12.75f, 4},
                      PlaceCase{"America/Santiago", -4.0f, 4}, PlaceCase{"Europe/London", 0.0f, 4},
                      PlaceCase{"America/New_York", -5.0f, 4}, PlaceCase{"Asia/Tehran", 3.5f, 0},
                      PlaceCase{"Asia/Kathmandu", 5.75f, 0},
                      PlaceCase{"Pacific/Marquesas", -9.5f, 0}),
    [](const ::testing::TestParamInfo<PlaceCase>& param) {
      return CaseName(param.param.zone, param.index);
    });

// Auckland on 2026-12-20 at 00:54 UTC: 13:54 in its summer, not the 12:54 of its offset; the
// chime falls on its own full hour.
TEST(PlaceZone, AucklandInDecemberAndItsChime) {
  ScopedEnv tz{"TZ", std::string("EST5EDT,M3.2.0,M11.1.0")};
  ShownPlace place(12.0f, "Pacific/Auckland");
  {
    const std::chrono::sys_seconds now = Utc(2026, 12, 20, 0, 54);
    EXPECT_EQ(PlaceClockAt(now).time.hour, 13);
  }
  const std::chrono::sys_seconds now = Utc(2026, 12, 20, 1, 0);
  const LocationTime t = PlaceClockAt(now).time;
  EXPECT_EQ(t.hour, 14);
  g_clockState.chimeOn = 1;
  EXPECT_TRUE(PlaceClockAt(now).chime);
  g_clockState.chimeOn = 0;
}

// A name the database does not hold, a path, or no name: the offset and the local hour, as
// without the piece.
TEST(PlaceZone, NoZoneOfTheDatabaseLeavesThePlaceOnItsOffset) {
  ScopedEnv tz{"TZ", std::string("XXX3XDT,J1/0,J365/25")};  // daylight time all year
  const sys_seconds utc = Utc(2026, 12, 20, 0, 54);
  for (const char* zone :
       {"", "Mars/Olympus_Mons", "Pacific/Auckland2", "pacific/auckland",
        "/usr/share/zoneinfo/Pacific/Auckland", "../zoneinfo/Pacific/Auckland",
        "Pacific/../Pacific/Auckland", "zone.tab", "Pacific",
        // Files of the directory that are no zones of the database.
        "Factory", "posixrules", "posix/Europe/Berlin", "right/Europe/Berlin", "Europe//Berlin",
        "Europe/Berlin/", "libc:localtime", "file:/etc/localtime"}) {
    EXPECT_EQ(FindPlaceZone(zone).Zone(), nullptr) << zone;
    ShownPlace place(12.0f, zone);
    EXPECT_EQ(PlaceClockAt(utc).time.hour, 13) << zone;  // 00 + 12 + the local hour
  }
  EXPECT_NE(FindPlaceZone("Pacific/Auckland").Zone(), nullptr);
}

// Why a place's zone is not used, as the tooltip and standard error say it; bytes a data file
// may hold that are no printable ASCII are shown as '?'.
TEST(PlaceZone, TheNoteAndTheWarningSayWhy) {
  const ZoneLookup& missing = FindPlaceZone("Pacific/Aukland");
  EXPECT_EQ(PlaceZoneNote("Pacific/Aukland", missing),
            "Zone \"Pacific/Aukland\" is not in the time-zone database");
  EXPECT_EQ(PlaceZoneWarning("Pacific/Aukland", "Auckland", 12.0f, missing),
            "zonalume: zone \"Pacific/Aukland\" of Auckland is not in the time-zone database; "
            "showing UTC+12:00 and your daylight hour");
  EXPECT_EQ(PlaceZoneWarning("Asia/Katmandu", "", -5.75f, missing),
            "zonalume: zone \"Asia/Katmandu\" is not in the time-zone database; showing "
            "UTC-05:45 and your daylight hour");
  EXPECT_EQ(PlaceZoneNote("Europe/K\xf6ln\x1b[2J", FindPlaceZone("Europe/K\xf6ln\x1b[2J")),
            "Zone \"Europe/K?ln?[2J\" is not in the time-zone database");
  EXPECT_EQ(PlaceZoneNote("right/Europe/Berlin", FindPlaceZone("right/Europe/Berlin")),
            "Zone \"right/Europe/Berlin\" counts leap seconds, which the clock does not: name "
            "\"Europe/Berlin\"");
  EXPECT_EQ(PlaceZoneNote("", missing), "");
  EXPECT_EQ(PlaceZoneNote("Europe/London", FindPlaceZone("Europe/London")), "");
}

// The shipped list: 86 places, each with a zone the database holds, whose standard offset (the
// smaller of January's and July's) is the offset the line gives.
TEST(PlaceZone, EveryShippedPlaceNamesItsZone) {
  static LocationTable table;
  std::ifstream in(std::string(ZL_SHIPPED_DATA) + "/zonalume.dat", std::ios::binary);
  ParseLocationText(std::string(std::istreambuf_iterator<char>(in), {}), table);
  ASSERT_EQ(table.count, 86);
  for (int i = 0; i < table.count; ++i) {
    const LocationRecord& r = table.records[i];
    EXPECT_NE(FindPlaceZone(r.zoneName).Zone(), nullptr) << r.name << " " << r.zoneName;
    ScopedEnv tz{"TZ", std::string(r.zoneName)};
    ::tzset();
    const long standard = std::min(LibcLocal(Utc(2026, 1, 15, 12, 0)).tm_gmtoff,
                                   LibcLocal(Utc(2026, 7, 15, 12, 0)).tm_gmtoff);
    EXPECT_EQ(standard, static_cast<long>(r.offsetHours * 3600.0f)) << r.name;
  }
}

}  // namespace
