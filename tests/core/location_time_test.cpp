/*
 * Checks the clock time shown for a place, first as plain arithmetic and then through the shared
 * clock state. A table and a sweep call LocationTimeAt directly with a UTC instant, an offset in
 * hours and a daylight flag. The PlaceClockNow tests instead store the offset or the chime switch
 * in g_clockState, and those that read a place's time also set TZ before calling PlaceClockAt,
 * because the daylight hour follows from TZ and the instant.
 */
#include "core/location_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/clock_state.h"
#include "core/place_clock.h"
#include "tests/core/core_test_support.h"

namespace {

// UTC time of day, offset in hours and daylight flag, followed by the time expected on the clock.
struct TimeCase {
  int utcHour, utcMinute, utcSecond;
  float offset;
  bool daylight;
  int hour, minute, second;
};

class LocationTimeArithmetic : public ::testing::TestWithParam<TimeCase> {};

// The date is the same for every row, so only the time of day varies; a row that crosses midnight
// is checked by its wrapped hour, not by a date.
TEST_P(LocationTimeArithmetic, GivesHourMinuteSecond) {
  const TimeCase& c = GetParam();
  LocationTime t =
      LocationTimeAt(Utc(2024, 1, 15, c.utcHour, c.utcMinute, c.utcSecond), c.offset, c.daylight);
  EXPECT_EQ(t.hour, c.hour) << "offset " << c.offset;
  EXPECT_EQ(t.minute, c.minute) << "offset " << c.offset;
  EXPECT_EQ(t.second, c.second) << "offset " << c.offset;
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// Offset and daylight hour add up before the wrap: 23:50:59 with 12.75 and daylight is 23:50 +
// 12:45 + 1:00 = 37:35, less 24 hours 13:35, and the seconds pass through. An infinite offset
// counts as none, yet the daylight hour still applies, hence 13:34:56 for -kInf.
INSTANTIATE_TEST_SUITE_P(
    Table, LocationTimeArithmetic,
    ::testing::Values(
        TimeCase{12, 40, 0, 5.5f, false, 18, 10, 0},  // minute carry
        TimeCase{12, 10, 0, -3.5f, false, 8, 40, 0},  // minute borrow
        TimeCase{5, 0, 0, -10.0f, false, 19, 0, 0},   // back over midnight
        TimeCase{20, 0, 0, 12.0f, false, 8, 0, 0},    // forward over midnight
        TimeCase{23, 30, 0, 0.0f, true, 0, 30, 0},    // the daylight hour over midnight
        TimeCase{12, 0, 7, 0.0f, false, 12, 0, 7}, TimeCase{12, 0, 0, 0.0f, true, 13, 0, 0},
        TimeCase{12, 0, 0, 5.75f, false, 17, 45, 0}, TimeCase{12, 20, 0, 5.75f, false, 18, 5, 0},
        TimeCase{0, 0, 0, -9.5f, false, 14, 30, 0},
        TimeCase{0, 10, 0, -0.5f, false, 23, 40, 0},  // borrow, then back over midnight
        TimeCase{23, 50, 59, 12.75f, true, 13, 35, 59},
        // Minutes are the truncated fraction of the float: 5.45f is just below 5.45.
        TimeCase{12, 0, 0, 5.45f, false, 17, 26, 0}, TimeCase{12, 0, 0, 5.1f, false, 17, 5, 0},
        TimeCase{12, 30, 0, -3.3f, false, 9, 13, 0}, TimeCase{23, 59, 59, 23.99f, true, 0, 58, 59},
        // Beyond the single corrections: reduced modulo 24 hours, always 0-23.
        TimeCase{23, 59, 0, 23.5f, true, 0, 29, 0}, TimeCase{23, 0, 0, 23.0f, true, 23, 0, 0},
        TimeCase{0, 0, 0, -24.0f, false, 0, 0, 0}, TimeCase{0, 0, 0, -23.5f, false, 0, 30, 0},
        TimeCase{12, 0, 0, 36.5f, false, 0, 30, 0}, TimeCase{12, 0, 0, -36.0f, false, 0, 0, 0},
        TimeCase{12, 0, 0, 240.0f, true, 13, 0, 0},
        TimeCase{12, 0, 0, 3e9f, false, 12, 0, 0},  // 3e9 is a multiple of 24
        // Not a number, or infinite: shown as UTC.
        TimeCase{12, 34, 56, kInf, false, 12, 34, 56},
        TimeCase{12, 34, 56, -kInf, true, 13, 34, 56},
        TimeCase{12, 34, 56, std::numeric_limits<float>::quiet_NaN(), false, 12, 34, 56}),
    [](const auto& i) {
      // Several rows share an offset, 0.0 among them, so the index goes in too: gtest needs
      // distinct names within a suite.
      return CaseName(std::to_string(i.param.offset) + (i.param.daylight ? "_dst" : ""), i.index);
    });

// For every offset, large or small, the shown time is UTC plus the offset's whole minutes
// (truncated) plus the daylight hour, as a time of day.
TEST(LocationTimeArithmeticSweep, MatchesMinutesOfTheDayForAnyOffset) {
  const float offsets[] = {0.25f, -0.25f, 5.45f,   -3.3f, 13.999f, -13.999f,  23.9f, -23.9f,
                           24.0f, 47.75f, -47.75f, 1e6f,  -1e6f,   123456.7f, 1e30f, -3.4e38f};
  for (float offset : offsets) {
    // Widened to double before multiplying, since -3.4e38f times 60 overflows a float. The fmod
    // must come before the cast to int below, which is undefined for values that large.
    const double reduced = std::fmod(std::trunc(static_cast<double>(offset) * 60.0), 1440.0);
    // 7 has no factor in common with 60, so the steps reach every minute of the hour without
    // trying all 1440.
    for (int minuteOfDay = 0; minuteOfDay < 1440; minuteOfDay += 7) {
      for (bool withDaylight : {false, true}) {
        // The whole time of day goes in as minutes with hour 0, so Utc has to accept minutes above
        // 59.
        LocationTime t = LocationTimeAt(Utc(2024, 6, 1, 0, minuteOfDay, 30), offset, withDaylight);
        // fmod keeps the sign, so the sum can be negative; adding 1440 between the two remainders
        // brings it into 0-1439. Offset -0.25 at minute 0 gives -15, then 1425, which is 23:45.
        const int expected =
            ((minuteOfDay + static_cast<int>(reduced) + (withDaylight ? 60 : 0)) % 1440 + 1440) %
            1440;
        ASSERT_GE(t.hour, 0);
        ASSERT_LE(t.hour, 23);
        ASSERT_EQ(t.hour * 60 + t.minute, expected) << offset << " at minute " << minuteOfDay;
        ASSERT_EQ(t.second, 30);
      }
    }
  }
}

class PlaceClockNow : public ::testing::Test {
 protected:
  // g_clockState is global and the tests write to it, so each starts from a fresh one.
  void SetUp() override { g_clockState = ClockState{}; }
};

// 12:40:05 plus 5:30 is 18:10:05, and 19:10:05 where TZ has daylight time in July. The UTC offset
// inside TZ plays no part: JST-9 and GMT both give 18.
TEST_F(PlaceClockNow, UsesTheInstantTheCurrentOffsetAndTzAtEachCall) {
  const std::chrono::sys_seconds now = Utc(2024, 7, 1, 12, 40, 5);
  g_clockState.currentOffset = 5.5f;
  struct Case {
    std::optional<std::string> tz;
    int hour;
  };
  const Case cases[] = {{"JST-9", 18},
                        {"EST5EDT", 19},
                        {std::nullopt, 19},
                        {"GMT", 18},
                        {"CET-1CEST,M3.5.0,M10.5.0/3", 19},
                        {"GMT0", 18}};
  for (const Case& c : cases) {
    ScopedEnv tz{"TZ", c.tz};
    LocationTime t = PlaceClockAt(now).time;
    EXPECT_EQ(t.hour, c.hour) << (c.tz ? *c.tz : "absent");
    EXPECT_EQ(t.minute, 10);
    EXPECT_EQ(t.second, 5);
  }
}

// EST5EDT has a daylight rule, but not in force in January: 23:59:59 less 5 hours stays 18:59.
TEST_F(PlaceClockNow, WinterNeedsNoDaylightHour) {
  const std::chrono::sys_seconds now = Utc(2024, 1, 15, 23, 59, 59);
  ScopedEnv tz{"TZ", "EST5EDT"};
  g_clockState.currentOffset = -5.0f;
  LocationTime t = PlaceClockAt(now).time;
  EXPECT_EQ(t.hour, 18);
  EXPECT_EQ(t.minute, 59);
}

TEST_F(PlaceClockNow, ChimeOnlyOnTheShownFullHourWhileOn) {
  struct Case {
    int hour, minute, second;
    std::int16_t chimeOn;
    bool chime;
  };
  // Any nonzero chimeOn counts as on, as the row with 2 shows, and midnight chimes like any other
  // hour.
  const Case cases[] = {{12, 0, 0, 1, true},  {12, 0, 0, 0, false}, {0, 0, 0, 1, true},
                        {12, 0, 1, 1, false}, {12, 1, 0, 1, false}, {12, 30, 0, 1, false},
                        {12, 0, 0, 2, true}};
  for (const Case& c : cases) {
    g_clockState.chimeOn = c.chimeOn;
    EXPECT_EQ(IsChimeMoment(static_cast<std::int16_t>(c.hour), static_cast<std::int16_t>(c.minute),
                            static_cast<std::int16_t>(c.second)),
              c.chime)
        << c.hour << ":" << c.minute << ":" << c.second << " chime " << c.chimeOn;
  }
}

TEST_F(PlaceClockNow, FullHourAtTheLocationNotInUtc) {
  ScopedEnv tz{"TZ", "JST-9"};
  g_clockState.chimeOn = 1;
  g_clockState.currentOffset = 5.5f;
  {
    // 12:30 UTC is 18:00 at the place, a full hour there.
    const std::chrono::sys_seconds now = Utc(2024, 1, 15, 12, 30, 0);
    EXPECT_TRUE(PlaceClockAt(now).chime);
  }
  {
    // 12:00 UTC is 17:30 at the place, so the full hour in UTC must stay silent.
    const std::chrono::sys_seconds now = Utc(2024, 1, 15, 12, 0, 0);
    EXPECT_FALSE(PlaceClockAt(now).chime);
  }
}

}  // namespace
