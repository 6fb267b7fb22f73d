// The wall-clock timer wakes FLTK's wait at each instant it is armed for and never before it:
// the next second without being armed anew (its period brings it), and another instant when
// armed for one, whatever the period would bring first.
#include "platform/drivers/fltk/wall_clock_timer.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <chrono>

namespace platform::fltk {
namespace {

using namespace std::chrono_literals;

// Runs FLTK's wait until the timer reports a wake-up (false after 10 s without one) and gives
// the clock read then.
bool WaitForWakeup(WallClockTimer& timer, TimePoint* woke) {
  const auto limit = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < limit) {
    Fl::wait(0.5);
    if (timer.TakeWakeup()) {
      *woke = WallClockNow();
      return true;
    }
  }
  return false;
}

TEST(WallClockTimer, WakesAtEachInstantItIsArmedForNeverBefore) {
  WallClockTimer timer;
  const TimePoint first =
      std::chrono::floor<std::chrono::seconds>(WallClockNow()) + std::chrono::seconds{1};
  // The instants a clock asks for after its ticks, then one past the period's next instant.
  const TimePoint instants[] = {first, first + 1s, first + 2s, first + 3500ms};
  for (const TimePoint instant : instants) {
    ASSERT_TRUE(timer.Arm(instant));
    TimePoint woke;
    ASSERT_TRUE(WaitForWakeup(timer, &woke));
    EXPECT_GE(woke, instant) << "woke " << (instant - woke).count() << " ms early";
  }
}

}  // namespace
}  // namespace platform::fltk
