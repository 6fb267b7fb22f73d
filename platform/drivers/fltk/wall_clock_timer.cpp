#include "platform/drivers/fltk/wall_clock_timer.h"

#include <FL/Fl.H>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform::fltk {
namespace {

// "Never": the start of year 10000, past every instant the clock shows.
constexpr time_t kNeverSeconds = 253'402'300'800;

// The timer's period: after the instant it is armed for, it falls due again each second.
constexpr std::chrono::seconds kPeriod{1};

// How late after its instant a wake-up may come and the period still be trusted. The kernel
// wakes within microseconds; a clock read through a preload library that translates times
// (and moves without the system clock being set) shows up as a wake-up far off the instant.
constexpr std::chrono::milliseconds kOnTime{50};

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
  // The deadline after a tick is the next whole second, where the period already brings the
  // timer: the kernel is asked again only for another instant.
  if (deadline != TimePoint::max() && deadline == next_) return true;
  itimerspec expiry{};
  if (deadline == TimePoint::max()) {
    // A far instant rather than a disarmed timer: only an armed one reports a clock change.
    expiry.it_value.tv_sec = kNeverSeconds;
  } else {
    const auto ms = deadline.time_since_epoch().count();
    expiry.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    // At the instant itself: the kernel never wakes the timer before it, and the clock, read
    // in whole milliseconds rounded down, then shows the instant or later. A clock read
    // through a preload library that translates times may seem a little early; the caller
    // then waits again and the timer is armed anew. A margin would delay every tick's paint.
    expiry.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1'000'000;
    expiry.it_interval.tv_sec = kPeriod.count();
  }
  const bool armed =
      timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0;
  next_ = armed ? deadline : TimePoint::max();
  return armed;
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
  if (n != sizeof expirations && !(n < 0 && errno == ECANCELED)) return;
  auto* timer = static_cast<WallClockTimer*>(self);
  timer->FollowPeriod(n == sizeof expirations ? expirations : 0);
  timer->woke_ = true;
  if (timer->onWakeup_) timer->onWakeup_();
}

void WallClockTimer::FollowPeriod(std::uint64_t expirations) {
  // The period counts on from the instant it was armed for. A change of the clock (no
  // expirations), or a wake-up that is not on time by the clock read here, leaves the next
  // instant unknown, and the next Arm asks the kernel again.
  if (next_ == TimePoint::max() || expirations == 0) {
    next_ = TimePoint::max();
    return;
  }
  const TimePoint due = next_ + kPeriod * static_cast<long>(expirations - 1);  // the last one
  const TimePoint now = WallClockNow();
  next_ = (now < due || now - due > kOnTime) ? TimePoint::max() : due + kPeriod;
}

}  // namespace platform::fltk
