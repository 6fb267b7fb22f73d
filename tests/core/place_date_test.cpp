// The tooltip's text: the date at the place and its zone, from the zone's own rules, or from
// the offset and the local daylight hour for a place without a zone; and the whole of what a
// paint shows, from one instant.
#include "core/place_date.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/clock_state.h"
#include "core/place_clock.h"
#include "core/place_zone.h"
#include "tests/core/core_test_support.h"

namespace {

// The date of a place shown: of `zone`, or with none, of `offset` and the daylight hour of TZ
// (all year, or never).
std::string DateAt(std::chrono::sys_seconds utc, const char* zone, float offset = 0.0f,
                   bool daylight = false) {
  ScopedEnv tz{"TZ", std::string(daylight ? "XXX3XDT,J1/0,J365/25" : "UTC0")};
  std::strcpy(g_clockState.currentZone, zone);
  g_clockState.currentOffset = offset;
  const std::string text = PlaceDate(PlaceClockAt(utc).date).text;
  g_clockState.currentZone[0] = '\0';
  g_clockState.currentOffset = 0.0f;
  return text;
}

std::string OffsetDateAt(std::chrono::sys_seconds utc, float offset, bool daylight) {
  return DateAt(utc, "", offset, daylight);
}

struct ZoneDateCase {
  const char* zone;
  std::chrono::sys_seconds utc;
  const char* text;
};

class ZoneDateTable : public ::testing::TestWithParam<ZoneDateCase> {};

TEST_P(ZoneDateTable, NamesTheDateAndTheZone) {
  const ZoneDateCase& c = GetParam();
  ASSERT_NE(FindPlaceZone(c.zone).Zone(), nullptr) << c.zone;
  EXPECT_EQ(DateAt(c.utc, c.zone), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZoneDateTable,
    ::testing::Values(
        // Auckland in its summer is a day ahead: Sunday 20 at 23:59:59, Monday at midnight.
        ZoneDateCase{"Pacific/Auckland", Utc(2026, 12, 20, 10, 59, 59),
                     "Sunday 20 December 2026, NZDT (UTC+13:00)"},
        ZoneDateCase{"Pacific/Auckland", Utc(2026, 12, 20, 11, 0, 0),
                     "Monday 21 December 2026, NZDT (UTC+13:00)"},
        ZoneDateCase{"Pacific/Auckland", Utc(2026, 7, 1, 0, 0),
                     "Wednesday 1 July 2026, NZST (UTC+12:00)"},
        ZoneDateCase{"America/New_York", Utc(2026, 7, 4, 3, 59, 59),
                     "Friday 3 July 2026, EDT (UTC-04:00)"},
        ZoneDateCase{"Europe/London", Utc(2027, 1, 1, 0, 0),
                     "Friday 1 January 2027, GMT (UTC+00:00)"},
        // After the last switch a zone file lists, its closing rule goes on.
        ZoneDateCase{"Europe/London", Utc(2040, 7, 15, 12, 0),
                     "Sunday 15 July 2040, BST (UTC+01:00)"},
        ZoneDateCase{"Pacific/Auckland", Utc(2040, 7, 15, 12, 0),
                     "Monday 16 July 2040, NZST (UTC+12:00)"},
        ZoneDateCase{"America/New_York", Utc(2400, 1, 15, 12, 0),
                     "Saturday 15 January 2400, EST (UTC-05:00)"},
        // Local mean time, its offset with seconds, west and east.
        ZoneDateCase{"Europe/Amsterdam", Utc(1900, 7, 1, 12, 0),
                     "Sunday 1 July 1900, AMT (UTC+00:19:32)"},
        ZoneDateCase{"Africa/Monrovia", Utc(1970, 7, 1, 12, 0),
                     "Wednesday 1 July 1970, MMT (UTC-00:44:30)"},
        // Zones whose abbreviation is an offset: the offset alone.
        ZoneDateCase{"Asia/Kathmandu", Utc(2026, 12, 20, 18, 15),
                     "Monday 21 December 2026, UTC+05:45"},
        ZoneDateCase{"Pacific/Chatham", Utc(2026, 12, 20, 12, 0),
                     "Monday 21 December 2026, UTC+13:45"},
        ZoneDateCase{"Pacific/Marquesas", Utc(2026, 12, 21, 9, 29, 59),
                     "Sunday 20 December 2026, UTC-09:30"}),
    [](const ::testing::TestParamInfo<ZoneDateCase>& param) {
      return CaseName(param.param.zone, param.index);
    });

TEST(OffsetDate, TheOffsetAndTheLocalHourAsTheClockReckonsThem) {
  EXPECT_EQ(OffsetDateAt(Utc(2026, 12, 20, 18, 14, 59), 5.75f, false),
            "Sunday 20 December 2026, UTC+05:45");
  EXPECT_EQ(OffsetDateAt(Utc(2026, 12, 20, 18, 15), 5.75f, false),
            "Monday 21 December 2026, UTC+05:45");
  // The local daylight hour moves the date too, and shows in the offset.
  EXPECT_EQ(OffsetDateAt(Utc(2026, 12, 20, 17, 15), 5.75f, true),
            "Monday 21 December 2026, UTC+06:45");
  EXPECT_EQ(OffsetDateAt(Utc(2026, 12, 21, 9, 29, 59), -9.5f, false),
            "Sunday 20 December 2026, UTC-09:30");
  EXPECT_EQ(OffsetDateAt(Utc(2026, 12, 20, 23, 30), 0.0f, true),
            "Monday 21 December 2026, UTC+01:00");
  EXPECT_EQ(OffsetDateAt(Utc(2026, 12, 20, 12, 0), -0.5f, false),
            "Sunday 20 December 2026, UTC-00:30");
  // The offset as the clock applies it: 36.5 hours shows as 12.5.
  EXPECT_EQ(OffsetDateAt(Utc(2026, 12, 20, 12, 0), 36.5f, false),
            "Monday 21 December 2026, UTC+12:30");
}

// Texts one after another, as the clock asks for them: each follows its own day, offset and
// abbreviation, whatever was asked before it.
TEST(PlaceDate, EachTextFollowsItsOwnDayAndZone) {
  const std::chrono::sys_seconds newYear = Utc(2027, 1, 1, 0, 0);
  EXPECT_EQ(DateAt(newYear, "Europe/London"), "Friday 1 January 2027, GMT (UTC+00:00)");
  // The same day and offset under another abbreviation, and under none.
  EXPECT_EQ(DateAt(newYear, "Etc/UTC"), "Friday 1 January 2027, UTC (UTC+00:00)");
  EXPECT_EQ(OffsetDateAt(newYear, 0.0f, false), "Friday 1 January 2027, UTC+00:00");
  EXPECT_EQ(DateAt(newYear, "Europe/London"), "Friday 1 January 2027, GMT (UTC+00:00)");
  // The same day, the offset and abbreviation changing at the switch to summer time.
  EXPECT_EQ(DateAt(Utc(2026, 3, 29, 0, 59, 59), "Europe/London"),
            "Sunday 29 March 2026, GMT (UTC+00:00)");
  EXPECT_EQ(DateAt(Utc(2026, 3, 29, 1, 0), "Europe/London"),
            "Sunday 29 March 2026, BST (UTC+01:00)");
  // The same offset, the day changing at midnight.
  EXPECT_EQ(DateAt(Utc(2026, 3, 29, 22, 59, 59), "Europe/London"),
            "Sunday 29 March 2026, BST (UTC+01:00)");
  EXPECT_EQ(DateAt(Utc(2026, 3, 29, 23, 0), "Europe/London"),
            "Monday 30 March 2026, BST (UTC+01:00)");
}

// The date of the place shown: its zone's; with a name the database does not hold, its offset
// and the user's daylight hour.
TEST(PlaceDate, OfThePlaceShown) {
  ScopedEnv tz{"TZ", std::string("XXX3XDT,J1/0,J365/25")};  // daylight time all year
  const std::chrono::sys_seconds now = Utc(2026, 12, 20, 11, 0);
  g_clockState.currentOffset = 12.0f;
  std::strcpy(g_clockState.currentZone, "Pacific/Auckland");
  EXPECT_STREQ(PlaceDate(PlaceClockAt(now).date).text, "Monday 21 December 2026, NZDT (UTC+13:00)");
  std::strcpy(g_clockState.currentZone, "Pacific/Nowhere");
  EXPECT_STREQ(PlaceDate(PlaceClockAt(now).date).text,
               "Monday 21 December 2026, UTC+13:00\n"
               "Zone \"Pacific/Nowhere\" is not in the time-zone database");
  g_clockState.currentOffset = 5.75f;
  g_clockState.currentZone[0] = '\0';
  EXPECT_STREQ(PlaceDate(PlaceClockAt(now).date).text, "Sunday 20 December 2026, UTC+06:45");
  g_clockState.currentOffset = 0.0f;
  g_clockState.currentZone[0] = '\0';
}

// A paint's digits, chime and date come from the one instant it was given: at Auckland's
// midnight all three say the new day's first second, at the second before all three the old
// day's last.
TEST(PlaceClock, EverythingFromTheOneInstant) {
  ScopedEnv tz{"TZ", std::string("UTC0")};
  std::strcpy(g_clockState.currentZone, "Pacific/Auckland");
  g_clockState.chimeOn = 1;
  struct Case {
    std::chrono::sys_seconds utc;
    const char* digits;
    bool chime;
    const char* date;
  };
  const Case cases[] = {
      {Utc(2026, 12, 20, 10, 59, 59), " 23:59:59 ", false,
       "Sunday 20 December 2026, NZDT (UTC+13:00)"},
      {Utc(2026, 12, 20, 11, 0, 0), " 00:00:00 ", true,
       "Monday 21 December 2026, NZDT (UTC+13:00)"},
  };
  for (const Case& c : cases) {
    const PlaceClock clock = PlaceClockAt(c.utc);
    EXPECT_STREQ(clock.text.text, c.digits);
    EXPECT_EQ(clock.chime, c.chime) << c.digits;
    EXPECT_STREQ(PlaceDate(clock.date).text, c.date);
  }
  g_clockState.chimeOn = 0;
  g_clockState.currentZone[0] = '\0';
}

}  // namespace
