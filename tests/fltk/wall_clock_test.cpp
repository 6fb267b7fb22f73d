// The clock read far ahead: past the ends of 32-bit seconds (2038), of unsigned 32-bit seconds
// (2106) and of 64-bit nanoseconds (2262), and at the end of year 9999. The test runs under
// libfaketime, which moves the time the process reads to the instant written in the file
// FAKETIME_TIMESTAMP_FILE names; the FLTK driver's clock, and the time the core shows at it,
// must be that instant (plus the few seconds the test takes).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/clock_state.h"
#include "core/place_clock.h"
#include "platform/drivers/fltk/wall_clock_timer.h"

namespace {

using namespace std::chrono;

struct FarInstant {
  const char* faked;  // as libfaketime reads it, in UTC
  sys_seconds utc;
};

sys_seconds At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
  return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

// How far the clock read may be from the instant: libfaketime starts the faked clock from the
// instant with the fraction of the real second it was read in, and it runs on while the test
// does.
bool Near(milliseconds read, sys_seconds instant) {
  const auto off = read - instant.time_since_epoch();
  return off > -seconds{2} && off < seconds{10};
}

TEST(WallClock, ReadsRightToTheEndOfYear9999) {
  const char* file = std::getenv("FAKETIME_TIMESTAMP_FILE");
  ASSERT_NE(file, nullptr) << "run under libfaketime (ctest does)";
  ::setenv("TZ", "GMT0", 1);  // the convention's UTC, without daylight time
  g_clockState.currentOffset = 0.0f;
  const FarInstant table[] = {
      {"@2038-01-19 03:14:08", At(2038, 1, 19, 3, 14, 8)},
      {"@2106-02-07 06:28:16", At(2106, 2, 7, 6, 28, 16)},
      {"@2262-04-12 00:00:30", At(2262, 4, 12, 0, 0, 30)},
      {"@9999-12-31 23:59:40", At(9999, 12, 31, 23, 59, 40)},
  };
  for (const FarInstant& c : table) {
    std::ofstream(file) << c.faked << '\n';
    const platform::TimePoint driver = platform::fltk::WallClockNow();
    EXPECT_TRUE(Near(driver.time_since_epoch(), c.utc))
        << c.faked << ": the driver read " << driver.time_since_epoch().count() << " ms";

    const LocationTime shown = PlaceClockAt(floor<seconds>(driver)).time;
    // Each instant is far enough from a full minute that the slack keeps its hour and minute.
    const hh_mm_ss<seconds> expected{c.utc - floor<days>(c.utc)};
    EXPECT_EQ(shown.hour, expected.hours().count()) << c.faked;
    EXPECT_EQ(shown.minute, expected.minutes().count()) << c.faked;
  }
}

}  // namespace
