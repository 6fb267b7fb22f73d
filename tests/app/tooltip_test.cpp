// The tooltip over the clock: the date and zone at the place shown, following the time while
// the pointer rests on the clock and made only then, the line about a system clock that may be
// off, and the chime on a zoned place's own full hour.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/model/test_hooks.h"
#include "tests/app/app_fixture.h"

namespace apptest {
namespace {

class TooltipTest : public AppTest {};

using std::chrono::December;
using std::chrono::sys_days;
using namespace std::chrono_literals;

TimePoint December20At(int hour, int minute, int second) {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(
      sys_days{std::chrono::year{2026} / December / 20} + std::chrono::hours{hour} +
      std::chrono::minutes{minute} + std::chrono::seconds{second});
}

// Auckland's midnight at 11:00 UTC: the tooltip set as the pointer comes says Sunday, and the
// paint of 00:00:00 there says Monday. The text goes to the display only when it changes.
TEST_F(TooltipTest, FollowsTheDateAtThePlaceAcrossItsMidnight) {
  WriteLocations({"Auckland:12:Pacific/Auckland", "Lima:-5"});
  StartDriver(December20At(10, 59, 57), 4500ms).PointAtMainClient(true);
  EXPECT_EQ(Run("c"), 0);

  EXPECT_EQ(MainWindow().tooltips,
            (std::vector<std::string>{"Sunday 20 December 2026, NZDT (UTC+13:00)",
                                      "Monday 21 December 2026, NZDT (UTC+13:00)"}));
  // 00:00:00 in Auckland is a full hour: one beep, at 11:00:00 UTC.
  ASSERT_EQ(driver().Beeps().size(), 1u);
  EXPECT_EQ(driver().Beeps()[0], December20At(11, 0, 0));
  EXPECT_EQ(MainTexts().back(), " 00:00:01 ");
}

// A place without a zone: its offset, and the user's daylight hour in both the text and the
// zone's offset (TZ here has daylight time in July).
TEST_F(TooltipTest, WithoutAZoneTheOffsetAndTheLocalHour) {
  WriteLocations({"Kathmandu:5.75"});
  StartDriver(JulyAt(12, 0, 0), 1500ms).PointAtMainClient(true);
  ScopedEnv tz{"TZ", "EST5EDT,M3.2.0,M11.1.0"};
  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(MainWindow().tooltips, (std::vector<std::string>{"Wednesday 1 July 2026, UTC+06:45"}));
}

// The kernel's status is asked at the first paint and then once a minute, at a tick's paint:
// an unsynchronised clock gets its line under the date, and a clock that a time service takes
// in hand again loses it at the next reading.
TEST_F(TooltipTest, SaysWhileTheSystemClockIsNotSynchronised) {
  WriteLocations({"Lima:-5"});
  StartDriver(JanuaryAt(12, 0, 0), 150s).PointAtMainClient(true);
  std::vector<TimePoint> reads;
  platform::SetClockStatusForTesting([&](CLOCKSTATUS* status) {
    reads.push_back(driver().Now());
    // Taken in hand by a time service at 12:01:30.
    *status = driver().Now() < JanuaryAt(12, 1, 30) ? CLOCKSTATUS{FALSE, 16'000'000}
                                                    : CLOCKSTATUS{TRUE, 2'000};
    return TRUE;
  });
  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(reads, (std::vector<TimePoint>{JanuaryAt(12, 0, 0), JanuaryAt(12, 1, 0),
                                           JanuaryAt(12, 2, 0)}));
  EXPECT_EQ(MainWindow().tooltips,
            (std::vector<std::string>{"Thursday 15 January 2026, UTC-05:00\n"
                                      "The system clock is not synchronised (it may be off by up "
                                      "to 16 s).",
                                      "Thursday 15 January 2026, UTC-05:00"}));
}

// Where the system does not tell (the call refused in a sandbox), the date alone.
TEST_F(TooltipTest, WhereTheSystemDoesNotTellTheDateAlone) {
  WriteLocations({"Lima:-5"});
  StartDriver(JanuaryAt(12, 0, 0), 3s).PointAtMainClient(true);
  platform::SetClockStatusForTesting([](CLOCKSTATUS*) { return FALSE; });
  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(MainWindow().tooltips,
            (std::vector<std::string>{"Thursday 15 January 2026, UTC-05:00"}));
}

// The text is made when the pointer comes over the clock and then at each paint until it
// leaves, never before it comes and never while it is away: Auckland's Monday, which begins at
// 11:00:00 UTC, shows only if the pointer is there after that. Each paint reads the time once,
// for its digits, chime, date and the system clock's schedule alike, and each coming of the
// pointer once more, for the text it sets between paints.
struct RestCase {
  const char* name;
  std::vector<std::pair<std::chrono::milliseconds, bool>> pointer;  // after a pause, over or not
  std::vector<std::string> tooltips;
};

void PrintTo(const RestCase& c, std::ostream* os) {
  *os << c.name;
}

class TooltipRest : public AppTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(TooltipRest, IsMadeOnlyWhileThePointerRestsOnTheClock) {
  WriteLocations({"Auckland:12:Pacific/Auckland"});
  HeadlessDriver& script = StartDriver(December20At(10, 59, 58), 4s);
  for (const auto& [pause, over] : GetParam().pointer) {
    script.Pause(pause);
    script.PointAtMainClient(over);
  }
  EXPECT_EQ(Run(), 0);

  EXPECT_EQ(MainWindow().tooltips, GetParam().tooltips);
  EXPECT_EQ(MainTexts().back(), " 00:00:01 ");  // the clock painted on all the while
  std::size_t comings = 0;
  for (const auto& [pause, over] : GetParam().pointer) comings += over ? 1 : 0;
  EXPECT_EQ(ClockReads(), MainPaintTimes().size() + comings);
}

const char* const kSunday = "Sunday 20 December 2026, NZDT (UTC+13:00)";
const char* const kMonday = "Monday 21 December 2026, NZDT (UTC+13:00)";

INSTANTIATE_TEST_SUITE_P(
    Pointer, TooltipRest,
    ::testing::Values(RestCase{"Never", {}, {}},
                      RestCase{"LeftBeforeMidnight", {{500ms, true}, {1000ms, false}}, {kSunday}},
                      RestCase{"BackAfterMidnight",
                               {{500ms, true}, {1000ms, false}, {1000ms, true}},
                               {kSunday, kMonday}},
                      RestCase{"CameAfterMidnight", {{2500ms, true}}, {kMonday}},
                      RestCase{"StayedAcrossMidnight", {{500ms, true}}, {kSunday, kMonday}}),
    [](const ::testing::TestParamInfo<RestCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace apptest
