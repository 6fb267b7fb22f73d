// Timers. A timer is a deadline and a "WM_TIMER pending" flag: however late the program is,
// at most one WM_TIMER per timer waits. The one kind of timer the program sets, a window's
// 1000 ms timer without a callback, is what there is: it follows the wall clock, falling due
// just after each whole second, and each next deadline is computed from the clock again, so
// the shown second never lags, repeats or skips because of a late or early wake-up.
#include <algorithm>
#include <chrono>

#include "platform/model/internal.h"

namespace platform::model {
namespace {

using std::chrono::milliseconds;

// How long after the second boundary an aligned timer falls due: enough for a wake-up to be
// on the right side of the boundary, short enough not to be seen.
constexpr milliseconds kSecondMargin{5};
constexpr UINT kPeriodMs = 1000;

// The first instant of the form (whole second + margin) strictly after now.
TimePoint NextDeadline(TimePoint now) {
  const auto sinceMargin = (now - kSecondMargin).time_since_epoch();
  auto seconds = std::chrono::floor<std::chrono::seconds>(sinceMargin);
  return TimePoint{} + seconds + std::chrono::seconds{1} + kSecondMargin;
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
