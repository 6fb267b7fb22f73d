#include "core/daylight.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/tz_convention.h"
#include "tests/core/core_test_support.h"

namespace {

using std::chrono::sys_seconds;

struct DaylightCase {
  const char* tz;
  sys_seconds utc;
  bool daylight;
};

std::string Describe(const DaylightCase& c) {
  return std::string(c.tz) + " at " + std::to_string(c.utc.time_since_epoch().count()) + " s";
}

class DaylightCalendar : public ::testing::TestWithParam<DaylightCase> {};

TEST_P(DaylightCalendar, SaysWhetherDaylightTimeIsInEffect) {
  const DaylightCase& c = GetParam();
  EXPECT_EQ(DaylightInEffect(ZoneFromTz(c.tz), c.utc), c.daylight) << Describe(c);
}

// The fixed calendar, judged on local standard time. EST is UTC-5, CET UTC+1.
// 2024: April 7 first Sunday, April 28 last, October 27 last. 1986: April 27 last Sunday.
INSTANTIATE_TEST_SUITE_P(
    Classic, DaylightCalendar,
    ::testing::Values(
        // Outside April-October never; May-September always.
        DaylightCase{"EST5EDT", Utc(2024, 3, 31, 12, 0), false},
        DaylightCase{"EST5EDT", Utc(2024, 5, 1, 5, 0), true},
        DaylightCase{"EST5EDT", Utc(2024, 9, 30, 23, 0), true},
        DaylightCase{"EST5EDT", Utc(2024, 11, 1, 12, 0), false},
        DaylightCase{"EST5EDT", Utc(2024, 1, 15, 12, 0), false},
        // April: from the first Sunday 02:00 standard time.
        DaylightCase{"EST5EDT", Utc(2024, 4, 7, 6, 59, 59), false},
        DaylightCase{"EST5EDT", Utc(2024, 4, 7, 7, 0, 0), true},
        DaylightCase{"EST5EDT", Utc(2024, 4, 6, 12, 0), false},
        DaylightCase{"EST5EDT", Utc(2024, 4, 15, 12, 0), true},
        // Before 1987: from the last Sunday of April.
        DaylightCase{"EST5EDT", Utc(1986, 4, 27, 6, 59, 59), false},
        DaylightCase{"EST5EDT", Utc(1986, 4, 27, 7, 0, 0), true},
        DaylightCase{"EST5EDT", Utc(1986, 4, 15, 12, 0), false},
        DaylightCase{"EST5EDT", Utc(1987, 4, 5, 7, 0, 0), true},  // 1987: first Sunday
        DaylightCase{"EST5EDT", Utc(1987, 4, 5, 6, 59, 59), false},
        // October: up to 01:59:59 standard time on the last Sunday.
        DaylightCase{"EST5EDT", Utc(2024, 10, 27, 5, 0, 0), true},    // 00:00 EST
        DaylightCase{"EST5EDT", Utc(2024, 10, 27, 6, 30, 0), true},   // 01:30 EST
        DaylightCase{"EST5EDT", Utc(2024, 10, 27, 6, 59, 59), true},  // 01:59:59 EST
        DaylightCase{"EST5EDT", Utc(2024, 10, 27, 7, 0, 0), false},   // 02:00 EST
        DaylightCase{"EST5EDT", Utc(2024, 10, 26, 23, 0), true},
        DaylightCase{"EST5EDT", Utc(2024, 10, 31, 12, 0), false},
        // The day and hour are those of local standard time, not of UTC: 03:00 UTC on the
        // last Sunday of October is 22:00 EST on the Saturday before.
        DaylightCase{"EST5EDT", Utc(2024, 10, 27, 3, 0), true},
        DaylightCase{"EST5EDT", Utc(2024, 10, 28, 3, 0), false},
        DaylightCase{"JST-9", Utc(2024, 7, 1, 12, 0), false},
        DaylightCase{"GMT0BST", Utc(2024, 4, 7, 1, 59, 59), false},
        DaylightCase{"GMT0BST", Utc(2024, 4, 7, 2, 0, 0), true},
        // CET switches on the same local Sundays as EST.
        DaylightCase{"CET-1CEST", Utc(2024, 4, 7, 0, 59, 59), false},
        DaylightCase{"CET-1CEST", Utc(2024, 4, 7, 1, 0, 0), true},
        DaylightCase{"CET-1CEST", Utc(2024, 10, 27, 0, 59, 59), true},
        DaylightCase{"CET-1CEST", Utc(2024, 10, 27, 1, 0, 0), false},
        // Malformed rules keep the fixed calendar: mid-March is standard time there.
        DaylightCase{"EST5EDT,M13.2.0,M11.1.0", Utc(2024, 3, 15, 12, 0), false},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0x", Utc(2024, 11, 1, 12, 0), false}),
    [](const auto& i) { return CaseName(i.param.tz, i.index); });

// Explicit rules. 2024: March 10 second Sunday, March 31 last, November 3 first, October 27
// last, October 6 first, April 7 first.
INSTANTIATE_TEST_SUITE_P(
    Rules, DaylightCalendar,
    ::testing::Values(
        // North America: 02:00 EST on the second Sunday of March to 02:00 EDT on the first
        // Sunday of November.
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 3, 10, 6, 59, 59), false},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 3, 10, 7, 0, 0), true},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 11, 3, 5, 59, 59), true},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 11, 3, 6, 0, 0), false},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 10, 29, 12, 0), true},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0\r", Utc(2024, 3, 20, 12, 0), true},
        DaylightCase{"EST5EDT4,M3.2.0/2,M11.1.0/2", Utc(2024, 11, 3, 5, 59, 59), true},
        DaylightCase{"EST5EDT4,M3.2.0/2,M11.1.0/2", Utc(2024, 11, 3, 6, 0, 0), false},
        // A daylight offset of its own moves the end switch, given in daylight time.
        DaylightCase{"EST5EDT3,M3.2.0,M11.1.0", Utc(2024, 11, 3, 4, 59, 59), true},
        DaylightCase{"EST5EDT3,M3.2.0,M11.1.0", Utc(2024, 11, 3, 5, 0, 0), false},
        // Europe: 02:00 CET on the last Sunday of March to 03:00 CEST on the last of October.
        DaylightCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 3, 31, 0, 59, 59), false},
        DaylightCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 3, 31, 1, 0, 0), true},
        DaylightCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 10, 27, 0, 59, 59), true},
        DaylightCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 10, 27, 1, 0, 0), false},
        DaylightCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 3, 29, 1, 0, 0), true},
        DaylightCase{"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 3, 29, 0, 59, 59), false},
        // Southern hemisphere: daylight time from October into the next April.
        DaylightCase{"EST-10EDT,M10.1.0,M4.1.0/3", Utc(2024, 1, 15, 12, 0), true},
        DaylightCase{"EST-10EDT,M10.1.0,M4.1.0/3", Utc(2024, 4, 6, 15, 59, 59), true},
        DaylightCase{"EST-10EDT,M10.1.0,M4.1.0/3", Utc(2024, 4, 6, 16, 0, 0), false},
        DaylightCase{"EST-10EDT,M10.1.0,M4.1.0/3", Utc(2024, 7, 1, 0, 0), false},
        DaylightCase{"EST-10EDT,M10.1.0,M4.1.0/3", Utc(2024, 10, 5, 15, 59, 59), false},
        DaylightCase{"EST-10EDT,M10.1.0,M4.1.0/3", Utc(2024, 10, 5, 16, 0, 0), true},
        DaylightCase{"EST-10EDT,M10.1.0,M4.1.0/3", Utc(2024, 12, 31, 23, 0), true},
        // Jn never counts February 29: J60 is March 1 in every year; n counts it: 59 is
        // February 29 in a leap year.
        DaylightCase{"EST5EDT,J60,J300", Utc(2024, 3, 1, 6, 59, 59), false},
        DaylightCase{"EST5EDT,J60,J300", Utc(2024, 3, 1, 7, 0, 0), true},
        DaylightCase{"EST5EDT,J60,J300", Utc(2023, 3, 1, 7, 0, 0), true},
        DaylightCase{"EST5EDT,J60,J300", Utc(2023, 2, 28, 12, 0), false},
        DaylightCase{"EST5EDT,59,300", Utc(2024, 2, 29, 7, 0, 0), true},
        DaylightCase{"EST5EDT,59,300", Utc(2024, 2, 29, 6, 59, 59), false},
        DaylightCase{"EST5EDT,59,300", Utc(2023, 3, 1, 7, 0, 0), true},
        DaylightCase{"EST5EDT,59,300", Utc(2023, 2, 28, 12, 0, 0), false},
        // Negative times and times past 24 hours name another day.
        DaylightCase{"EST5EDT,M3.2.0/-1,M11.1.0", Utc(2024, 3, 10, 3, 59, 59), false},
        DaylightCase{"EST5EDT,M3.2.0/-1,M11.1.0", Utc(2024, 3, 10, 4, 0, 0), true},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0/26", Utc(2024, 11, 4, 5, 59, 59), true},
        DaylightCase{"EST5EDT,M3.2.0,M11.1.0/26", Utc(2024, 11, 4, 6, 0, 0), false},
        // The switches of the instant's year decide: a start pushed past its year's end
        // leaves daylight time on from New Year to the end switch.
        DaylightCase{"EST5EDT,M12.5.0/167,M2.1.0", Utc(2025, 1, 5, 3, 59, 59), true},
        DaylightCase{"EST5EDT,M12.5.0/167,M2.1.0", Utc(2025, 2, 2, 5, 59, 59), true},
        DaylightCase{"EST5EDT,M12.5.0/167,M2.1.0", Utc(2025, 2, 2, 6, 0, 0), false},
        // A daylight period longer than the year: all year.
        DaylightCase{"AAA3BBB,M1.1.0/-167,M12.5.6/167", Utc(2026, 7, 1, 12, 0), true},
        DaylightCase{"AAA3BBB,M1.1.0/-167,M12.5.6/167", Utc(2026, 1, 2, 12, 0), true},
        DaylightCase{"EST5EDT,M12.5.0/167,M2.1.0", Utc(2025, 1, 20, 12, 0), true},
        DaylightCase{"EST5EDT,M12.5.0/167,M2.1.0", Utc(2024, 12, 31, 12, 0), false},
        // Daylight time all year: the end and the next start meet.
        DaylightCase{"EST5EDT,0/0,J365/25", Utc(2024, 1, 1, 5, 0, 0), true},
        DaylightCase{"EST5EDT,0/0,J365/25", Utc(2024, 7, 1, 0, 0), true},
        DaylightCase{"EST5EDT,0/0,J365/25", Utc(2025, 1, 1, 5, 0, 0), true},
        DaylightCase{"EST5EDT,0/0,J365/25", Utc(2024, 12, 31, 23, 59, 59), true}),
    [](const auto& i) { return CaseName(i.param.tz, i.index); });

// Rules against the C library: every 7 hours 13 minutes over three years, the daylight hour
// where its offset is not the standard one.
TEST(DaylightRules, AsTheCLibraryReadsThem) {
  for (const char* tz :
       {"EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3", "EST-10EDT,M10.1.0,M4.1.0/3",
        "EST5EDT,J60/-1,300/167", "EST5EDT,M12.5.0/167,M2.1.0", "EST5EDT,0/0,J365/25",
        "AAA3BBB,M1.1.0/-167,M12.5.6/167", "AAA-3BBB,M12.5.6/167,M1.1.0/-167",
        "NZS-12NZD,M9.5.0,M4.1.0/3", "EST5EDT3,J1/0,J365/0"}) {
    ScopedEnv env{"TZ", std::string(tz)};
    ::tzset();
    const LocalZone zone = ZoneFromTz(tz);
    ASSERT_TRUE(zone.rules.has_value()) << tz;
    for (sys_seconds utc = Utc(2024, 1, 1, 0, 0); utc < Utc(2027, 1, 1, 0, 0);
         utc += std::chrono::minutes{7 * 60 + 13}) {
      const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
      std::tm local{};
      ::localtime_r(&t, &local);
      ASSERT_EQ(DaylightInEffect(zone, utc), local.tm_gmtoff != -zone.hoursWest * 3600L)
          << tz << " at " << t;
    }
  }
}

TEST(DaylightRuleDates, NameTheRightDays) {
  using namespace std::chrono;
  auto rule = [](TransitionRule::Kind kind, int m, int w, int d, int day) {
    TransitionRule r;
    r.kind = kind;
    r.month = m;
    r.week = w;
    r.weekday = d;
    r.day = day;
    return r;
  };
  using K = TransitionRule::Kind;
  EXPECT_EQ(RuleDate(rule(K::kMonthWeekDay, 3, 2, 0, 0), year{2024}),
            local_days{2024y / March / 10});
  EXPECT_EQ(RuleDate(rule(K::kMonthWeekDay, 3, 5, 0, 0), year{2024}),
            local_days{2024y / March / 31});
  EXPECT_EQ(RuleDate(rule(K::kMonthWeekDay, 2, 5, 4, 0), year{2024}),
            local_days{2024y / February / 29});
  EXPECT_EQ(RuleDate(rule(K::kMonthWeekDay, 11, 1, 0, 0), year{2026}),
            local_days{2026y / November / 1});
  EXPECT_EQ(RuleDate(rule(K::kMonthWeekDay, 9, 4, 6, 0), year{2026}),
            local_days{2026y / September / 26});
  EXPECT_EQ(RuleDate(rule(K::kJulian, 0, 0, 0, 1), year{2024}), local_days{2024y / January / 1});
  EXPECT_EQ(RuleDate(rule(K::kJulian, 0, 0, 0, 59), year{2024}), local_days{2024y / February / 28});
  EXPECT_EQ(RuleDate(rule(K::kJulian, 0, 0, 0, 365), year{2024}),
            local_days{2024y / December / 31});
  EXPECT_EQ(RuleDate(rule(K::kDayOfYear, 0, 0, 0, 0), year{2023}), local_days{2023y / January / 1});
  EXPECT_EQ(RuleDate(rule(K::kDayOfYear, 0, 0, 0, 365), year{2024}),
            local_days{2024y / December / 31});
  EXPECT_EQ(RuleDate(rule(K::kDayOfYear, 0, 0, 0, 365), year{2023}),
            local_days{2024y / January / 1});
}

}  // namespace
