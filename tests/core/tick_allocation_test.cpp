// A tick's time and tooltip text allocate nothing once the place is shown: a place of a zone
// (read through the time-zone library), one without a zone under a TZ naming a zone, and one
// whose zone is not in the database. The binary counts every operator new while a guard is
// up, so it is a program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/clock_state.h"
#include "core/place_clock.h"
#include "core/place_date.h"
#include "tests/core/core_test_support.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// The replacements pair malloc with free; GCC cannot see that they are the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

struct TickCase {
  const char* tz;
  const char* zone;
  float offset;
};

class TickAllocation : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickAllocation, NoneAfterThePlaceIsShown) {
  const TickCase& c = GetParam();
  ScopedEnv tz{"TZ", std::string(c.tz)};
  std::strcpy(g_clockState.currentZone, c.zone);
  g_clockState.currentOffset = c.offset;
  const std::chrono::sys_seconds start = Utc(2040, 7, 15, 11, 59, 50);
  {
    const std::chrono::sys_seconds now =
        start;  // the place is shown: its zone is read, its note made
    PlaceClockAt(now).time;
    PlaceDate(PlaceClockAt(now).date);
  }
  long allocations = 0;
  for (int s = 1; s <= 20; ++s) {  // twenty ticks, across the full hour
    const std::chrono::sys_seconds now = start + std::chrono::seconds{s};
    g_counting = true;
    g_allocations = 0;
    const LocationTime t = PlaceClockAt(now).time;
    const PlaceDateText text = PlaceDate(PlaceClockAt(now).date);
    g_counting = false;
    allocations += g_allocations;
    EXPECT_GE(t.hour, 0);
    EXPECT_NE(text.text[0], '\0');
  }
  EXPECT_EQ(allocations, 0) << c.zone << " with TZ=" << c.tz;
  g_clockState.currentZone[0] = '\0';
  g_clockState.currentOffset = 0.0f;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TickAllocation,
    ::testing::Values(TickCase{"GMT0", "Europe/London", 0.0f}, TickCase{":Europe/Berlin", "", 1.0f},
                      TickCase{"EST5EDT,M3.2.0,M11.1.0", "", 5.5f},
                      TickCase{"GMT0", "Pacific/Aukland", 12.0f},
                      TickCase{":Europe/Dublin", "", 0.0f}, TickCase{":Europe/Berln", "", 1.0f}),
    [](const ::testing::TestParamInfo<TickCase>& param) {
      return CaseName(std::string(param.param.zone) + param.param.tz, param.index);
    });

}  // namespace
