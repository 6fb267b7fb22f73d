#include "platform/drivers/fltk/wall_clock_timer.h"

#include <FL/Fl.H>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform::fltk {
namespace {

// The timer is set this far past the instant asked for, so that the clock read after the
// wake-up is past it even when it is read through another path (a preload library that
// translates times, say) and rounded; far below what anyone sees.
constexpr long kMarginNs = 200'000;

// "Never": the start of year 10000, past every instant the clock shows.
constexpr time_t kNeverSeconds = 253'402'300'800;

}  // namespace

TimePoint WallClockNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return TimePoint{std::chrono::seconds{now.tv_sec}} +
         std::chrono::milliseconds{now.tv_nsec / 1'000'000};
}

WallClockTimer::WallClockTimer() {
  fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ >= 0) Fl::add_fd(fd_, FL_READ, &WallClockTimer::OnReadable, this);
}

WallClockTimer::~WallClockTimer() {
  if (fd_ < 0) return;
  Fl::remove_fd(fd_);
  close(fd_);
}

bool WallClockTimer::Arm(TimePoint deadline) {
  if (fd_ < 0) return false;
  woke_ = false;
  itimerspec expiry{};
  if (deadline == TimePoint::max()) {
    // A far instant rather than a disarmed timer: only an armed one reports a clock change.
    expiry.it_value.tv_sec = kNeverSeconds;
  } else {
    const auto ms = deadline.time_since_epoch().count();
    expiry.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    expiry.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1'000'000 + kMarginNs;
  }
  return timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0;
}

bool WallClockTimer::TakeWakeup() {
  const bool woke = woke_;
  woke_ = false;
  return woke;
}

void WallClockTimer::OnReadable(int fd, void* self) {
  // An expiry reads as a count; a change of the clock fails with ECANCELED. Either way the
  // caller looks at the clock again.
  std::uint64_t expirations = 0;
  const ssize_t n = read(fd, &expirations, sizeof expirations);
  if (n == sizeof expirations || (n < 0 && errno == ECANCELED)) {
    auto* timer = static_cast<WallClockTimer*>(self);
    timer->woke_ = true;
    if (timer->onWakeup_) timer->onWakeup_();
  }
}

}  // namespace platform::fltk
