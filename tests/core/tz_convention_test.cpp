/*
 * Checks how a TZ value of the three-letter convention becomes a zone. The table runs whole values
 * through ZoneFromTz and looks at the hours, the daylight flag and whether rules were read. The
 * last test gives ParseDaylightRules the text that follows a daylight name and checks the fields
 * it fills, which the table leaves unchecked.
 */
#include "core/tz_convention.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/core/core_test_support.h"

namespace {

struct ZoneCase {
  // Absent and empty are separate inputs, though both give the default zone.
  std::optional<std::string> tz;
  // Positive is west of Greenwich, as in TZ itself: JST-9 gives -9.
  int hoursWest;
  bool hasDaylight;
  // False beside a true daylight flag means that no usable rules followed the name.
  bool hasRules;
};

class TzConvention : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TzConvention, ReadsHoursWestAndDaylight) {
  const ZoneCase& c = GetParam();
  // The view points into the parameter's own string, which outlives the call.
  LocalZone zone = ZoneFromTz(c.tz ? std::optional<std::string_view>(*c.tz) : std::nullopt);
  // The quotes make an empty value or a trailing space visible in a failure message.
  const std::string label = c.tz ? '"' + *c.tz + '"' : std::string("absent");
  EXPECT_EQ(zone.hoursWest, c.hoursWest) << label;
  EXPECT_EQ(zone.hasDaylight, c.hasDaylight) << label;
  EXPECT_EQ(zone.rules.has_value(), c.hasRules) << label;
}

// Neighbouring cases mark the limits. A switch time of 167 hours is read and 168 refused; J days
// start at 1 and plain days at 0, both ending at 365. A number too long for an int comes out as
// 100000 instead of overflowing. ABC30DEF keeps its 30 hours, but its otherwise well-formed rules
// are dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, TzConvention,
    ::testing::Values(
        ZoneCase{"EST5EDT", 5, true, false}, ZoneCase{"GMT0BST", 0, true, false},
        ZoneCase{"GMT0BST\r", 0, true, false}, ZoneCase{"CET-1CEST", -1, true, false},
        ZoneCase{"JST-9", -9, false, false}, ZoneCase{"PST+8PDT", 8, true, false},
        ZoneCase{"pst8pdt", 8, true, false}, ZoneCase{"HST10", 10, false, false},
        // Minutes are not part of the convention; the first letter after the number starts
        // the daylight name, and it needs three letters.
        ZoneCase{"EST5:30", 5, false, false}, ZoneCase{"EST5:30EDT", 5, true, false},
        ZoneCase{"EST5 EDT", 5, true, false}, ZoneCase{"EST5ED", 5, false, false},
        ZoneCase{"EST5ED1", 5, false, false}, ZoneCase{"EST5E\xc4T", 5, false, false},
        ZoneCase{"ABC12345", 12345, false, false},
        ZoneCase{"ABC99999999999999999999", 100000, false, false},
        // The default zone: absent, too short, no three-letter name, no number.
        ZoneCase{std::nullopt, 5, true, false}, ZoneCase{"", 5, true, false},
        ZoneCase{"NZST-12NZDT", 5, true, false}, ZoneCase{"UTC1", 1, false, false},
        ZoneCase{"UTCX", 5, true, false}, ZoneCase{"GMT ", 5, true, false},
        ZoneCase{"EST+", 5, true, false}, ZoneCase{"EST-x", 5, true, false},
        ZoneCase{"E1T5EDT", 5, true, false}, ZoneCase{"\xc9ST5EDT", 5, true, false},
        ZoneCase{"<+0330>-3:30", 5, true, false}, ZoneCase{":Europe/Paris", 5, true, false},
        ZoneCase{"JST-9", -9, false, false},
        // The names alone are UTC, as for the C library.
        ZoneCase{"UTC", 0, false, false}, ZoneCase{"GMT", 0, false, false},
        ZoneCase{"UTC\r", 0, false, false}, ZoneCase{"utc", 5, true, false},
        // Explicit rules after the daylight name.
        ZoneCase{"EST5EDT,M3.2.0,M11.1.0", 5, true, true},
        ZoneCase{"CET-1CEST,M3.5.0,M10.5.0/3", -1, true, true},
        ZoneCase{"EST5EDT4,M3.2.0/2:00:00,M11.1.0/2\r", 5, true, true},
        ZoneCase{"EST-10EDT,M10.1.0,M4.1.0/3", -10, true, true},
        ZoneCase{"EST5EDT,J60/-1,300/167", 5, true, true}, ZoneCase{"EST5EDT,0,365", 5, true, true},
        // Malformed rules: the daylight flag stays, the fixed calendar applies.
        ZoneCase{"EST5EDT,M3.2.0", 5, true, false},
        ZoneCase{"EST5EDT,M13.2.0,M11.1.0", 5, true, false},
        ZoneCase{"EST5EDT,M3.6.0,M11.1.0", 5, true, false},
        ZoneCase{"EST5EDT,M3.2.7,M11.1.0", 5, true, false},
        ZoneCase{"EST5EDT,M3.0.0,M11.1.0", 5, true, false},
        ZoneCase{"EST5EDT,J0,J365", 5, true, false}, ZoneCase{"EST5EDT,J366,J365", 5, true, false},
        ZoneCase{"EST5EDT,366,1", 5, true, false},
        ZoneCase{"EST5EDT,M3.2.0/168,M11.1.0", 5, true, false},
        ZoneCase{"EST5EDT,M3.2.0/2:60,M11.1.0", 5, true, false},
        ZoneCase{"EST5EDT,M3.2.0,M11.1.0,", 5, true, false},
        ZoneCase{"EST5EDT,M3.2.0,M11.1.0x", 5, true, false},
        ZoneCase{"EST5EDT25,M3.2.0,M11.1.0", 5, true, false},
        ZoneCase{"EST5EDT,M03.02.0,M11.1.0", 5, true, false},
        ZoneCase{"ABC30DEF,M3.2.0,M11.1.0", 30, true, false},
        ZoneCase{"EST5EDT;M3.2.0,M11.1.0", 5, true, false}),
    [](const auto& i) { return CaseName(i.param.tz ? *i.param.tz : "absent", i.index); });

TEST(DaylightRuleText, ReadsEachForm) {
  auto rules = ParseDaylightRules("4:30,M3.5.0/-1:15,J60/167:59:59", 5);
  // An assertion that stops the test, as the lines below dereference the result.
  ASSERT_TRUE(rules.has_value());
  // An offset written before the first comma is used as it stands: 4:30 gives 16200 seconds, not
  // the 14400 of one hour less than the 5 passed in.
  EXPECT_EQ(rules->daylightSecondsWest, 4 * 3600 + 30 * 60);
  EXPECT_EQ(rules->start.kind, TransitionRule::Kind::kMonthWeekDay);
  EXPECT_EQ(rules->start.month, 3);
  EXPECT_EQ(rules->start.week, 5);
  EXPECT_EQ(rules->start.weekday, 0);
  // The sign covers the minutes too: -1:15 is -4500 seconds, not -3600 + 900 = -2700.
  EXPECT_EQ(rules->start.seconds, -(3600 + 15 * 60));
  EXPECT_EQ(rules->end.kind, TransitionRule::Kind::kJulian);
  EXPECT_EQ(rules->end.day, 60);
  // 604799 seconds, one short of seven days.
  EXPECT_EQ(rules->end.seconds, 167 * 3600 + 59 * 60 + 59);

  auto plain = ParseDaylightRules(",0,365", -1);
  ASSERT_TRUE(plain.has_value());
  // With nothing before the comma the offset is derived from the second argument: -1 hour west
  // less one hour is -7200 seconds.
  EXPECT_EQ(plain->daylightSecondsWest, -2 * 3600);  // one hour ahead of standard time
  EXPECT_EQ(plain->start.kind, TransitionRule::Kind::kDayOfYear);
  // A rule without a '/' time switches at 02:00, so 7200 seconds.
  EXPECT_EQ(plain->start.seconds, 2 * 3600);
  EXPECT_EQ(plain->end.day, 365);
}

}  // namespace
