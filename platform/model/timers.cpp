// Timers. A timer is a deadline and a "WM_TIMER pending" flag: however late the program is,
// at most one WM_TIMER per timer waits. A 1000 ms timer follows the wall clock: it falls due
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
constexpr UINT kAlignedPeriodMs = 1000;

TimePoint NextDeadline(const Timer& t, TimePoint now) {
  if (t.periodMs == kAlignedPeriodMs) {
    // The first instant of the form (whole second + margin) strictly after now.
    const auto sinceMargin = (now - kSecondMargin).time_since_epoch();
    auto seconds = std::chrono::floor<std::chrono::seconds>(sinceMargin);
    return TimePoint{} + seconds + std::chrono::seconds{1} + kSecondMargin;
  }
  return now + milliseconds{t.periodMs};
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
      t.deadline = NextDeadline(t, now);
    }
  }
  for (Timer& t : m.timers) {
    if (t.pending) {
      t.pending = false;
      *msg = MSG{t.hwnd, WM_TIMER, static_cast<WPARAM>(t.id), reinterpret_cast<LPARAM>(t.proc),
                 0,      {0, 0}};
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
  if (m.driver == nullptr) return 0;
  if (hwnd != 0 && FindWindow(hwnd) == nullptr) return 0;
  Timer* t = hwnd != 0 ? Find(hwnd, id) : nullptr;
  if (t == nullptr) {
    if (static_cast<int>(m.timers.size()) >= m.timerLimit) return 0;
    if (hwnd == 0) {
      // A timer without a window gets an id of its own.
      id = 1;
      while (Find(0, id) != nullptr) ++id;
    }
    m.timers.push_back(Timer{hwnd, id, 1000, nullptr, {}, false});
    t = &m.timers.back();
  }
  t->periodMs = std::max<UINT>(1, elapseMs);
  t->proc = proc;
  t->pending = false;
  t->deadline = NextDeadline(*t, Now());
  // A window's timer is identified by the window and the id; the result only has to be
  // nonzero, so an id of 0 still reports success.
  return hwnd != 0 ? (id != 0 ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
  auto& timers = State().timers;
  const auto before = timers.size();
  std::erase_if(timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return timers.size() != before ? TRUE : FALSE;
}
