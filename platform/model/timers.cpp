// Timers. A timer is a deadline and a "WM_TIMER pending" flag: however late the program is,
// at most one WM_TIMER per timer waits. The one kind of timer the program sets, a window's
// 1000 ms timer without a callback, is what there is: it follows the wall clock, falling due
// at each whole second, and each next deadline is computed from the clock again, so the shown
// second never lags, repeats or skips because of a late or early wake-up. When the clock is
// set back, a deadline further away than one period was taken from the old time: it is taken
// again from the new one, so the timer does not stall until the old instant comes round.
#include <algorithm>
#include <chrono>

#include "platform/model/internal.h"

namespace platform::model {
namespace {

using std::chrono::milliseconds;

constexpr UINT kPeriodMs = 1000;

// A timer falls due at the whole second itself: time here counts whole milliseconds rounded
// down, so "now >= deadline" holds only once the second has begun, and a wake-up a fraction
// of a millisecond early waits again. (A driver may wake a little after the instant it is
// given; it never wakes before it and reports the time as due.)
TimePoint NextDeadline(TimePoint now) {
  // The first whole second strictly after now.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(now.time_since_epoch());
  return TimePoint{} + seconds + std::chrono::seconds{1};
}

// A deadline can be further from now than one period only when the clock was set back. The
// timer then falls due at once, so the new time shows as soon as the change is seen (a driver
// that learns of it only at its next wake-up is already up to a second late), and the next
// deadline is taken from the new time.
void FollowClockSetBack(Timer& t, TimePoint now) {
  if (t.deadline - now > milliseconds{kPeriodMs}) t.deadline = now;
}

Timer* Find(HWND hwnd, UINT id) {
  for (Timer& t : State().timers) {
    if (t.hwnd == hwnd && t.id == id) return &t;
  }
  return nullptr;
}

}  // namespace

bool TakeDueTimer(MSG* msg) {
  Model& m = State();
  const TimePoint now = Now();
  for (Timer& t : m.timers) {
    FollowClockSetBack(t, now);
    if (!t.pending && now >= t.deadline) {
      t.pending = true;
      t.deadline = NextDeadline(now);
    }
  }
  for (Timer& t : m.timers) {
    if (t.pending) {
      t.pending = false;
      *msg = MSG{t.hwnd, WM_TIMER, static_cast<WPARAM>(t.id), 0, 0, {0, 0}};
      return true;
    }
  }
  return false;
}

TimePoint NextTimerDeadline() {
  TimePoint next = TimePoint::max();
  for (const Timer& t : State().timers) next = std::min(next, t.deadline);
  return next;
}

void RemoveTimersOf(HWND hwnd) {
  auto& timers = State().timers;
  std::erase_if(timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace platform::model

using namespace platform::model;

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc) {
  Model& m = State();
  // Only a window's 1000 ms timer that posts WM_TIMER is kept; anything else is refused.
  if (m.driver == nullptr || FindWindow(hwnd) == nullptr || elapseMs != kPeriodMs ||
      proc != nullptr) {
    return 0;
  }
  Timer* t = Find(hwnd, id);
  if (t == nullptr) {
    if (static_cast<int>(m.timers.size()) >= m.timerLimit) return 0;
    m.timers.push_back(Timer{hwnd, id, {}, false});
    t = &m.timers.back();
  }
  t->pending = false;
  t->deadline = NextDeadline(Now());
  // A window's timer is identified by the window and the id; the result only has to be
  // nonzero, so an id of 0 still reports success.
  return id != 0 ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT id) {
  auto& timers = State().timers;
  const auto before = timers.size();
  std::erase_if(timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return timers.size() != before ? TRUE : FALSE;
}
