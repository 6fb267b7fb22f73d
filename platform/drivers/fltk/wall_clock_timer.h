// A wake-up at a wall-clock instant, watched by FLTK's event loop: a timerfd on CLOCK_REALTIME
// armed at an absolute time. The kernel wakes it within microseconds of the instant (a relative
// wait in select gets about a millisecond of slack per second), and it also wakes when the
// system clock is set, so the caller can take its deadline from the new time instead of
// sleeping until the old instant comes round. It does not decide what is due: the caller
// reads the clock after each wake-up. After its instant it falls due again each second, so a
// clock that asks for the next second after each tick does not have to arm it again.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/drivers/driver.h"

namespace platform::fltk {

// The wall clock now, read as seconds and nanoseconds (clock_gettime), so that every instant
// to the end of year 9999 comes out right; the standard clock's 64-bit count of nanoseconds
// ends in April 2262.
TimePoint WallClockNow();

class WallClockTimer {
 public:
  WallClockTimer();
  ~WallClockTimer();
  WallClockTimer(const WallClockTimer&) = delete;
  WallClockTimer& operator=(const WallClockTimer&) = delete;

  // Wakes FLTK's wait at `deadline` (TimePoint::max(): never, but still when the clock is set),
  // and again each second after it until armed for another instant. When `deadline` is the
  // next of those instants the timer is left as it is. False when there is no timerfd or the
  // kernel refused the instant; the caller then waits with a timeout instead.
  bool Arm(TimePoint deadline);

  // True once after the timer expired or the clock was set since the last call.
  bool TakeWakeup();

  // Called at each wake-up, after it is recorded (for TakeWakeup).
  void OnWakeup(std::function<void()> handler) { onWakeup_ = std::move(handler); }

 private:
  static void OnReadable(int fd, void* self);
  // Moves next_ on by the expirations a wake-up read (0: the clock was set).
  void FollowPeriod(std::uint64_t expirations);

  int fd_ = -1;
  bool woke_ = false;
  // The timer's next instant while its period runs on time; max() when it is unknown (not
  // armed, armed for never, the clock set, a wake-up off its instant).
  TimePoint next_ = TimePoint::max();
  std::function<void()> onWakeup_;
};

}  // namespace platform::fltk
