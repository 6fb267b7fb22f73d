// TZ values that name zones of the system's database: the clock's daylight flag against the C
// library's under the same TZ, on both sides of the 2026 switches; values that the database
// does not hold, and values of the three-letter convention, keep the default zone.
#include "core/system_zone.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/clock_state.h"
#include "core/own_zone_note.h"
#include "core/place_clock.h"
#include "core/zone_database.h"
#include "tests/core/core_test_support.h"

namespace {

// The C library's daylight flag under TZ as it is set now.
bool LibcDaylight(std::chrono::sys_seconds utc) {
  ::tzset();
  const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  ::localtime_r(&t, &local);
  return local.tm_isdst > 0;
}

// The C library's UTC offset in seconds under TZ as it is set now.
long LibcOffset(std::chrono::sys_seconds utc) {
  ::tzset();
  const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  ::localtime_r(&t, &local);
  return local.tm_gmtoff;
}

// The flag as the clock shows it: offset 0 shows UTC, one hour later with daylight time.
bool ClockDaylight(std::chrono::sys_seconds utc) {
  g_clockState.currentOffset = 0.0f;
  const int utcHour = static_cast<int>(
      std::chrono::hh_mm_ss{utc - std::chrono::floor<std::chrono::days>(utc)}.hours().count());
  return PlaceClockAt(utc).time.hour == (utcHour + 1) % 24;
}

struct ZoneCase {
  const char* tz;
  std::chrono::sys_seconds utc;
  bool daylight;     // what the clock shows
  bool followsLibc;  // the C library gives the same answer under this TZ
};

void PrintTo(const ZoneCase& c, std::ostream* os) {
  *os << '"' << c.tz << '"';
}

class SystemZoneTable : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(SystemZoneTable, DaylightFlag) {
  const ZoneCase& c = GetParam();
  ScopedEnv tz{"TZ", std::string(c.tz)};
  EXPECT_EQ(ClockDaylight(c.utc), c.daylight) << c.tz;
  if (c.followsLibc) {
    EXPECT_EQ(LibcDaylight(c.utc), c.daylight) << c.tz << " (C library)";
  }
}

// The default zone (5 hours west, daylight time by the fixed calendar) says daylight in July,
// where every fallback case below is put, so that a fallback cannot pass for a system zone.
const auto kJuly = Utc(2026, 7, 1, 12, 0);

INSTANTIATE_TEST_SUITE_P(
    Table, SystemZoneTable,
    ::testing::Values(
        // Europe: last Sunday of March and October, 01:00 UTC.
        ZoneCase{"Europe/Berlin", Utc(2026, 3, 29, 0, 59, 59), false, true},
        ZoneCase{"Europe/Berlin", Utc(2026, 3, 29, 1, 0, 0), true, true},
        ZoneCase{"Europe/Berlin", Utc(2026, 10, 25, 0, 59, 59), true, true},
        ZoneCase{"Europe/Berlin", Utc(2026, 10, 25, 1, 0, 0), false, true},
        // North America: second Sunday of March, first of November, 02:00 local.
        ZoneCase{":America/New_York", Utc(2026, 3, 8, 6, 59, 59), false, true},
        ZoneCase{":America/New_York", Utc(2026, 3, 8, 7, 0, 0), true, true},
        ZoneCase{":America/New_York", Utc(2026, 11, 1, 5, 59, 59), true, true},
        ZoneCase{":America/New_York", Utc(2026, 11, 1, 6, 0, 0), false, true},
        // Southern hemisphere: daylight time ends in April and starts in October.
        ZoneCase{"Australia/Sydney", Utc(2026, 4, 4, 15, 59, 59), true, true},
        ZoneCase{"Australia/Sydney", Utc(2026, 4, 4, 16, 0, 0), false, true},
        ZoneCase{"Australia/Sydney", Utc(2026, 10, 3, 15, 59, 59), false, true},
        ZoneCase{"Australia/Sydney", Utc(2026, 10, 3, 16, 0, 0), true, true},
        // No daylight time at all, where the default zone would add an hour all summer.
        ZoneCase{"Asia/Kolkata", kJuly, false, true}, ZoneCase{"Etc/GMT", kJuly, false, true},
        // Names the database does not hold: the default zone (the C library would say UTC).
        ZoneCase{"Mars/Olympus_Mons", kJuly, true, false}, ZoneCase{":Nowhere", kJuly, true, false},
        ZoneCase{"Europe/../../nonexistent", kJuly, true, false},
        // Not zone names: the three-letter convention, as always; "GMT" and "UTC" alone are UTC.
        ZoneCase{"GMT", kJuly, false, true}, ZoneCase{"UTC", kJuly, false, true},
        ZoneCase{"NZST-12NZDT", kJuly, true, false}, ZoneCase{"JST-9", kJuly, false, true},
        // A rule with a '/' time still follows the convention: CET-1CEST, after the end of
        // October here, is off; as a zone name it would fall back to the default zone.
        ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 10, 26, 12, 0), false, true},
        ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 10, 24, 12, 0), true, true}),
    [](const ::testing::TestParamInfo<ZoneCase>& param) {
      return CaseName(param.param.tz, param.index);
    });

// Zones whose data marks as daylight time an offset below the standard one (Irish winter,
// Moroccan Ramadan time, Namibian winter until 2017, Prague's winter of 1946-47), beside
// London, whose wartime winters were summer time below double summer time. The hour is added
// when the C library's offset is above the standard offset: its daylight flag is not asked.
struct StandardCase {
  const char* tz;
  std::chrono::sys_seconds utc;
  long standardSeconds;
};

void PrintTo(const StandardCase& c, std::ostream* os) {
  *os << '"' << c.tz << "\" at " << c.utc.time_since_epoch().count();
}

class SummerOffsetTable : public ::testing::TestWithParam<StandardCase> {};

TEST_P(SummerOffsetTable, DaylightHourWhenAboveStandard) {
  const StandardCase& c = GetParam();
  ScopedEnv tz{"TZ", std::string(c.tz)};
  EXPECT_EQ(ClockDaylight(c.utc), LibcOffset(c.utc) > c.standardSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SummerOffsetTable,
    ::testing::Values(StandardCase{":Europe/Dublin", Utc(2024, 1, 15, 12, 0), 0},
                      StandardCase{":Europe/Dublin", Utc(2024, 3, 31, 0, 59, 59), 0},
                      StandardCase{":Europe/Dublin", Utc(2024, 3, 31, 1, 0, 0), 0},
                      StandardCase{":Europe/Dublin", Utc(2024, 7, 15, 12, 0), 0},
                      StandardCase{":Europe/Dublin", Utc(2024, 10, 27, 0, 59, 59), 0},
                      StandardCase{":Europe/Dublin", Utc(2024, 10, 27, 1, 0, 0), 0},
                      StandardCase{":Europe/Dublin", Utc(2060, 1, 15, 12, 0), 0},
                      StandardCase{":Europe/Dublin", Utc(2060, 7, 15, 12, 0), 0},
                      StandardCase{":Europe/London", Utc(2024, 1, 15, 12, 0), 0},
                      StandardCase{":Europe/London", Utc(2024, 7, 15, 12, 0), 0},
                      StandardCase{":Europe/London", Utc(1942, 1, 15, 12, 0), 0},
                      StandardCase{":Europe/London", Utc(1942, 6, 15, 12, 0), 0},
                      StandardCase{":Africa/Casablanca", Utc(2024, 3, 20, 12, 0), 0},
                      StandardCase{":Africa/Casablanca", Utc(2024, 6, 1, 12, 0), 0},
                      StandardCase{":Africa/El_Aaiun", Utc(2024, 3, 20, 12, 0), 0},
                      StandardCase{":Africa/El_Aaiun", Utc(2024, 6, 1, 12, 0), 0},
                      StandardCase{":Africa/Windhoek", Utc(2010, 7, 1, 12, 0), 3600},
                      StandardCase{":Africa/Windhoek", Utc(2010, 12, 1, 12, 0), 3600},
                      StandardCase{":Africa/Windhoek", Utc(2020, 7, 1, 12, 0), 7200},
                      StandardCase{":Europe/Prague", Utc(1947, 1, 15, 12, 0), 3600},
                      StandardCase{":Europe/Prague", Utc(1947, 7, 15, 12, 0), 3600}),
    [](const ::testing::TestParamInfo<StandardCase>& param) {
      return CaseName(param.param.tz, param.index);
    });

// Zones that count leap seconds (right/) as TZ read as civil time, as the system clock counts
// none: the offset and daylight hour of the same zone without them, by the C library, on both
// sides of switches. (Their data ends where the leap-second table expires, in mid 2026 here,
// with no closing rule: after that the last offset holds, for the C library too.) The zones are
// those zic -L compiled into the build tree (make_leap_zones.sh), and the system's own where it
// has them.
class LeapSecondZoneTable : public ::testing::TestWithParam<StandardCase> {};

TEST_P(LeapSecondZoneTable, ReadAsCivilTime) {
  const StandardCase& c = GetParam();
  long expected = 0;
  {
    ScopedEnv tz{"TZ", std::string(c.tz)};
    expected = LibcOffset(c.utc);
  }
  const std::string right = ":right/" + std::string(c.tz + 1);
  const char* tzdir = std::getenv("TZDIR");
  const std::string system = tzdir != nullptr && *tzdir != '\0' ? tzdir : "/usr/share/zoneinfo";
  std::vector<std::string> dirs = {ZL_LEAP_ZONES};
  if (std::filesystem::exists(system + "/" + right.substr(1))) dirs.push_back(system);
  for (const std::string& dir : dirs) {
    SCOPED_TRACE(dir);
    ScopedEnv zoneDir{"TZDIR", dir};
    const TimeZone* zone = SystemZoneLookup(right)->Zone();
    ASSERT_NE(zone, nullptr) << OwnZoneProblemOf(right).note;
    EXPECT_EQ(ZoneInfoAt(*zone, c.utc.time_since_epoch().count()).offset, expected);
    ScopedEnv tz{"TZ", right};
    EXPECT_EQ(ClockDaylight(c.utc), expected > c.standardSeconds);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeapSecondZoneTable,
    ::testing::Values(StandardCase{":Europe/London", Utc(1996, 3, 31, 0, 59, 59), 0},
                      StandardCase{":Europe/London", Utc(1996, 3, 31, 1, 0, 0), 0},
                      StandardCase{":Europe/London", Utc(2024, 10, 27, 0, 59, 59), 0},
                      StandardCase{":Europe/London", Utc(2024, 10, 27, 1, 0, 0), 0},
                      StandardCase{":Europe/London", Utc(2025, 3, 30, 0, 59, 59), 0},
                      StandardCase{":Europe/London", Utc(2025, 3, 30, 1, 0, 0), 0},
                      StandardCase{":America/New_York", Utc(2016, 3, 13, 6, 59, 59), -18000},
                      StandardCase{":America/New_York", Utc(2016, 3, 13, 7, 0, 0), -18000},
                      StandardCase{":America/New_York", Utc(2025, 11, 2, 5, 59, 59), -18000},
                      StandardCase{":America/New_York", Utc(2025, 11, 2, 6, 0, 0), -18000}),
    [](const ::testing::TestParamInfo<StandardCase>& param) {
      return CaseName(param.param.tz, param.index);
    });

// ":" alone names the system's own zone, /etc/localtime, as the C library reads it; without
// that file it falls back to the default zone.
TEST(SystemZone, ColonAloneIsTheSystemsOwnZone) {
  ScopedEnv tz{"TZ", std::string(":")};
  struct stat st {};
  const bool haveLocaltime = ::stat("/etc/localtime", &st) == 0;
  for (const auto utc : {kJuly, Utc(2026, 1, 15, 12, 0)}) {
    const bool expected = haveLocaltime ? LibcDaylight(utc) : true;
    EXPECT_EQ(ClockDaylight(utc), expected);
  }
}

TEST(SystemZone, WhichValuesAreZoneNames) {
  EXPECT_TRUE(NamesSystemZone(":"));
  EXPECT_TRUE(NamesSystemZone(":EST5EDT"));
  EXPECT_TRUE(NamesSystemZone("Europe/Berlin"));
  EXPECT_TRUE(NamesSystemZone("Etc/GMT+5"));
  EXPECT_TRUE(NamesSystemZone("/usr/share/zoneinfo/Asia/Tokyo"));
  EXPECT_FALSE(NamesSystemZone("EST5EDT"));
  EXPECT_FALSE(NamesSystemZone("EST-10EDT,M10.1.0,M4.1.0/3"));
  EXPECT_FALSE(NamesSystemZone("GMT"));
  EXPECT_FALSE(NamesSystemZone(""));
}

// The database's directory comes from TZDIR when it is set, as for the C library.
TEST(SystemZone, ZoneFilesAreLookedUpInTzdir) {
  ScopedTempDir dir;
  ScopedCurrentDir inDir{dir.path()};
  ScopedEnv tz{"TZ", std::string("Europe/Berlin")};
  {
    ScopedEnv tzdir{"TZDIR", dir.path()};
    EXPECT_EQ(SystemZoneDaylightAt("Europe/Berlin", kJuly),
              std::nullopt);  // not in the empty directory
  }
  EXPECT_EQ(SystemZoneDaylightAt("Europe/Berlin", kJuly), std::optional<bool>(true));
}

}  // namespace
