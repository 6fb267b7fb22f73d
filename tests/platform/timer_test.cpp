// Timers: the 1000 ms timer falls due at each wall-clock second; KillTimer stops it; the
// per-process limit; at most one WM_TIMER however late the program is.
#include <chrono>
#include <functional>

#include "platform/model/test_hooks.h"
#include "tests/platform/platform_fixture.h"

namespace platform_test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TimePoint Boundary(int secondsAfterStartMinute) {
  // kStart is 12:00:00.300; the whole seconds of that minute.
  return TimePoint{seconds{1709294400 + secondsAfterStartMinute}};
}

std::vector<TimePoint> TimesOf(const std::vector<Logged>& log) {
  std::vector<TimePoint> out;
  for (const Logged& l : log) out.push_back(l.at);
  return out;
}

class TimerTest : public PlatformTest {};

TEST_F(TimerTest, ClockTicksJustAfterEverySecondOfAVirtualMinute) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(SetTimer(hwnd, 1, 1000, nullptr), 0u);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  driver.SetRunLimit(kStart + seconds{60});
  EXPECT_EQ(RunLoop(), 3);

  std::vector<TimePoint> expected;
  for (int s = 1; s <= 60; ++s) expected.push_back(Boundary(s));
  EXPECT_EQ(TimesOf(LogOf(WM_TIMER)), expected);

  // Every second of the minute is painted exactly once, in order, after the first paint.
  std::vector<std::string> shown;
  for (const auto& p : driver.Paints()) shown.push_back(PaintedText(p));
  ASSERT_EQ(shown.size(), 61u);
  for (int s = 0; s <= 60; ++s) {
    char want[4];
    std::snprintf(want, sizeof want, "%02d", s % 60);
    EXPECT_EQ(shown[static_cast<size_t>(s)], want) << "paint " << s;
  }
}

// A driver whose clock jumps ahead once, as after a stalled process or a clock change.
class JumpingDriver : public HeadlessDriver {
 public:
  using HeadlessDriver::HeadlessDriver;
  TimePoint Now() override { return HeadlessDriver::Now() + jump; }
  std::vector<platform::InputEvent> Wait(TimePoint deadline) override {
    ++waits;
    return HeadlessDriver::Wait(deadline == TimePoint::max() ? deadline : deadline - jump);
  }
  milliseconds jump{0};
  int waits = 0;
};

// Runs a window with the 1000 ms timer on `driver` until `count` WM_TIMERs have come, and
// returns when each came; onTick(n) runs at the n-th (1-based).
std::vector<TimePoint> TickTimes(HeadlessDriver& driver, std::size_t count,
                                 std::function<void(std::size_t)> onTick = nullptr) {
  struct Run {
    HeadlessDriver* driver;
    std::size_t count;
    std::function<void(std::size_t)> onTick;
    std::vector<TimePoint> ticks;
  };
  static Run* run = nullptr;
  Run current{&driver, count, std::move(onTick), {}};
  run = &current;
  platform::UseDriver(&driver);
  WNDCLASS wc{};
  wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message != WM_TIMER) return DefWindowProc(hwnd, message, wParam, lParam);
    run->ticks.push_back(run->driver->Now());
    if (run->onTick) run->onTick(run->ticks.size());
    if (run->ticks.size() == run->count) PostQuitMessage(0);
    return 0;
  };
  wc.hInstance = RegisterModule(TestResources());
  wc.lpszClassName = "Ticker";
  RegisterClass(&wc);
  const HWND hwnd =
      CreateWindow("Ticker", "Ticker", WS_OVERLAPPED, 0, 0, 100, 50, 0, 0, wc.hInstance, nullptr);
  EXPECT_NE(SetTimer(hwnd, 1, 1000, nullptr), 0u);
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
  platform::UseDriver(nullptr);
  run = nullptr;
  return current.ticks;
}

TEST(TimerJumpTest, AfterAStallOneTickThenBackOnTheSecond) {
  JumpingDriver driver(kStart);
  const auto ticks = TickTimes(driver, 6, [&driver](std::size_t n) {
    if (n == 3) driver.jump = milliseconds{4500};
  });
  const std::vector<TimePoint> expected = {Boundary(1), Boundary(2),
                                           Boundary(3), Boundary(3) + milliseconds{4500},
                                           Boundary(8), Boundary(9)};
  EXPECT_EQ(ticks, expected);
  // The process slept between ticks: one wait per tick, no polling.
  EXPECT_LE(driver.waits, 6);
}

// A driver that wakes up 3 ms before each new deadline once, as a toolkit timer may.
class EarlyDriver : public HeadlessDriver {
 public:
  using HeadlessDriver::HeadlessDriver;
  std::vector<platform::InputEvent> Wait(TimePoint deadline) override {
    if (deadline != TimePoint::max() && deadline != last_) {
      last_ = deadline;
      return HeadlessDriver::Wait(deadline - milliseconds{3});
    }
    return HeadlessDriver::Wait(deadline);
  }

 private:
  TimePoint last_;
};

TEST(TimerEarlyWakeupTest, NeverTicksBeforeTheSecond) {
  EarlyDriver driver(kStart);
  const std::vector<TimePoint> expected = {Boundary(1), Boundary(2), Boundary(3), Boundary(4),
                                           Boundary(5)};
  EXPECT_EQ(TickTimes(driver, 5), expected);
}

TEST_F(TimerTest, TicksCarryTheIdUntilKilled) {
  HWND hwnd = MakeWindow();
  ASSERT_EQ(SetTimer(hwnd, 9, 1000, nullptr), 9u);
  SetHook([&](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
    if (m == WM_TIMER && LogOf(WM_TIMER).size() == 3) {
      EXPECT_TRUE(KillTimer(h, 9));
      EXPECT_FALSE(KillTimer(h, 9));
    }
    return false;
  });
  driver.SetRunLimit(kStart + seconds{6});
  RunLoop();
  const auto timers = LogOf(WM_TIMER);
  EXPECT_EQ(TimesOf(timers), (std::vector<TimePoint>{Boundary(1), Boundary(2), Boundary(3)}));
  for (const Logged& l : timers) EXPECT_EQ(l.wParam, 9);
}

// The program's timer is the only kind kept: no window, another period or a callback is
// refused.
TEST_F(TimerTest, OtherKindsOfTimerAreRefused) {
  HWND hwnd = MakeWindow();
  EXPECT_EQ(SetTimer(0, 1, 1000, nullptr), 0u);
  EXPECT_EQ(SetTimer(hwnd, 1, 250, nullptr), 0u);
  EXPECT_EQ(SetTimer(hwnd, 1, 1000, [](HWND, UINT, UINT, DWORD) {}), 0u);
  EXPECT_FALSE(KillTimer(hwnd, 1)) << "nothing was set";
}

TEST_F(TimerTest, LimitReachedGivesZeroAndAKilledTimerFreesItsPlace) {
  HWND hwnd = MakeWindow();
  for (UINT id = 1; id <= static_cast<UINT>(platform::kDefaultTimerLimit); ++id) {
    ASSERT_EQ(SetTimer(hwnd, id, 1000, nullptr), id);
  }
  EXPECT_EQ(SetTimer(hwnd, 100, 1000, nullptr), 0u);
  // Setting an existing timer again replaces it and takes no new place.
  EXPECT_EQ(SetTimer(hwnd, 1, 1000, nullptr), 1u);
  EXPECT_TRUE(KillTimer(hwnd, 2));
  EXPECT_EQ(SetTimer(hwnd, 100, 1000, nullptr), 100u);
}

TEST_F(TimerTest, TestHookLowersTheLimit) {
  HWND hwnd = MakeWindow();
  platform::SetTimerLimitForTesting(0);
  EXPECT_EQ(SetTimer(hwnd, 1, 1000, nullptr), 0u);
}

// Behind an open menu the timer and the paint it causes come at each second; a message posted
// meanwhile, and a quit, wait for the menu to close.
TEST_F(TimerTest, BehindAnOpenMenuOnlyTimersAndPaintsAreDelivered) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(SetTimer(hwnd, 1, 1000, nullptr), 0u);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  const std::size_t afterShow = Log().size();
  int ticks = 0;
  SetHook([&](HWND h, UINT message, WPARAM, LPARAM, LRESULT*) {
    if (message == WM_TIMER && ++ticks == 1) PostMessage(h, WM_COMMAND, 42, 0);
    if (message == WM_TIMER && ticks == 3) PostQuitMessage(7);
    return false;
  });
  driver.Pause(200ms);
  driver.OpenMenuFor(4s);  // 12:00:00.500 to 12:00:04.500

  EXPECT_EQ(RunLoop(), 7);

  // The third tick quits: the menu's pump delivers nothing more; the posted message comes
  // when the menu has closed, and then the quit.
  EXPECT_TRUE(SameSequence(MessagesOf(Log(), afterShow), {WM_TIMER, WM_PAINT, WM_TIMER, WM_PAINT,
                                                          WM_TIMER, WM_PAINT, WM_COMMAND}));
  EXPECT_EQ(TimesOf(LogOf(WM_TIMER)),
            (std::vector<TimePoint>{Boundary(1), Boundary(2), Boundary(3)}));
  EXPECT_EQ(LogOf(WM_COMMAND).at(0).at, kStart + 4200ms);
  EXPECT_TRUE(driver.ScriptErrors().empty());
}

TEST_F(TimerTest, DestroyedWindowLeavesNoTimer) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(SetTimer(hwnd, 1, 1000, nullptr), 0u);
  DestroyWindow(hwnd);
  EXPECT_FALSE(KillTimer(hwnd, 1));
  EXPECT_EQ(SetTimer(hwnd, 1, 1000, nullptr), 0u);  // not a window any more
}

}  // namespace
}  // namespace platform_test
