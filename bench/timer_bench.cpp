// The one-second clock timer on the real display: how late each WM_TIMER comes after its
// wall-clock second, whether a second is skipped or shown twice, how often the process wakes
// up and how much CPU time it uses while it otherwise idles.
//
// usage: timer_bench [SECONDS]   (default 180; needs an X display)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/win_api.h"
#include "platform/drivers/driver.h"
#include "platform/drivers/fltk/fltk_driver.h"
#include "platform/startup.h"

namespace {

using platform::Driver;
using platform::InputEvent;
using platform::Metrics;
using platform::TimePoint;

// Forwards everything to the real driver and counts the returns from Wait: each is one
// wake-up of the message loop.
class CountingDriver final : public Driver {
 public:
  // Keeps a reference and not ownership, so the wrapped driver must outlive this object; main
  // declares it after the driver it wraps, which makes it the first of the two to be destroyed.
  explicit CountingDriver(Driver& inner) : inner_(inner) {}
  long wakeUps = 0;

  Metrics SystemMetrics() const override { return inner_.SystemMetrics(); }
  TimePoint Now() override { return inner_.Now(); }
  // The count goes up after the inner call returns, so a Wait still blocking is not yet in it.
  // main takes the difference of two readings to leave out the wake-ups of window set-up.
  std::vector<InputEvent> Wait(TimePoint deadline) override {
    auto events = inner_.Wait(deadline);
    ++wakeUps;
    return events;
  }
  void CreateTopLevel(const platform::TopLevelSpec& s) override { inner_.CreateTopLevel(s); }
  void DestroyTopLevel(platform::NativeId w) override { inner_.DestroyTopLevel(w); }
  void ShowTopLevel(platform::NativeId w, bool v) override { inner_.ShowTopLevel(w, v); }
  void SetTitle(platform::NativeId w, const std::string& t) override { inner_.SetTitle(w, t); }
  void SetGeometry(platform::NativeId w, const platform::Rect& f,
                   const platform::Rect& c) override {
    inner_.SetGeometry(w, f, c);
  }
  void RaiseAndActivate(platform::NativeId w) override { inner_.RaiseAndActivate(w); }
  void SetEnabled(platform::NativeId w, bool e) override { inner_.SetEnabled(w, e); }
  void SetMenuCheck(platform::NativeId w, unsigned id, bool c) override {
    inner_.SetMenuCheck(w, id, c);
  }
  void CreateControl(platform::NativeId w, const platform::ControlSpec& s) override {
    inner_.CreateControl(w, s);
  }
  void SetListItems(platform::NativeId c, const std::vector<std::string>& items,
                    int selected) override {
    inner_.SetListItems(c, items, selected);
  }
  void ShowListItem(platform::NativeId c, int index) override { inner_.ShowListItem(c, index); }
  void SetFocus(platform::NativeId w, platform::NativeId c) override { inner_.SetFocus(w, c); }
  void PresentClient(platform::NativeId w, const std::vector<platform::DrawOp>& ops) override {
    inner_.PresentClient(w, ops);
  }
  void ShowMessageBox(const platform::TopLevelSpec& s, const std::string& text,
                      platform::MessageBoxIcon icon) override {
    inner_.ShowMessageBox(s, text, icon);
  }
  void Beep() override { inner_.Beep(); }
  void ShowHelp(const platform::HelpRequest& r) override { inner_.ShowHelp(r); }
  void CloseHelp(const std::string& r) override { inner_.CloseHelp(r); }

 private:
  Driver& inner_;
};

constexpr UINT kTimerId = 1;

// State shared by main, which sets endSecond before the timer starts and reads the results after
// the loop, and the window procedure, which fills in the rest at each tick.
struct Run {
  long long endSecond = 0;
  // -1 until the first tick, which therefore has no predecessor to be compared with.
  long long lastSecond = -1;
  std::vector<int> lateness;  // ms after the wall-clock second, per WM_TIMER
  long skipped = 0;           // seconds without a tick
  long doubled = 0;           // extra ticks within one second
  char text[32] = "";
} gRun;

// Uses the wall clock and not a steady one, because ticks are judged against the displayed second;
// setting the system clock during a run therefore shifts the figures.
long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Compares each tick's whole second with the previous one's. Ticks at 5.003 s and 7.010 s give
// latenesses of 3 and 10 ms and one skipped second (7 - 5 - 1); two ticks at 5.003 s and 5.900 s
// give one doubled second.
void OnTimer(HWND hwnd) {
  const long long now = NowMs();
  const long long second = now / 1000;
  // The remainder is never negative here: a tick that comes 1 ms before a second is recorded as
  // 999 ms late in the second before it, and so misses the 20 ms limit.
  gRun.lateness.push_back(static_cast<int>(now % 1000));
  if (gRun.lastSecond >= 0) {
    if (second == gRun.lastSecond) ++gRun.doubled;
    if (second > gRun.lastSecond + 1) gRun.skipped += second - gRun.lastSecond - 1;
  }
  gRun.lastSecond = second;
  // The time of day is in UTC, since it is cut straight from the seconds since the epoch without a
  // time zone.
  std::snprintf(gRun.text, sizeof gRun.text, "%02lld:%02lld:%02lld", second / 3600 % 24,
                second / 60 % 60, second % 60);
  // No background erase is asked for, as WM_PAINT fills the whole client area itself before it
  // draws the text.
  InvalidateRect(hwnd, nullptr, FALSE);
  // Tests with >= because the end second itself may be skipped; with == the run would then go on
  // without end.
  if (second >= gRun.endSecond) {
    KillTimer(hwnd, kTimerId);
    PostQuitMessage(0);
  }
}

LRESULT BenchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      OnTimer(hwnd);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC hdc = BeginPaint(hwnd, &ps);
      RECT rect;
      GetClientRect(hwnd, &rect);
      FillRect(hdc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      DrawText(hdc, gRun.text, -1, &rect, DT_CENTER | DT_NOCLIP);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// User plus system time of the whole process, all threads included, so the driver's work counts as
// well as the window procedure's.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Expects ascending input and takes the nearest rank, adding 0.5 to round. With 180 samples, p =
// 0.99 gives 0.99 * 179 + 0.5 = 177.71, so index 177.
int Percentile(std::vector<int> sorted, double p) {
  if (sorted.empty()) return 0;
  const auto index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
  long seconds = 180;
  if (argc > 1) {
    char* end = nullptr;
    seconds = std::strtol(argv[1], &end, 10);
    // Rejects text without digits, trailing characters and values out of range; a number too large
    // for long is clamped by strtol and then fails the upper limit.
    if (end == argv[1] || *end != '\0' || seconds < 2 || seconds > 86400) {
      std::fprintf(stderr, "timer_bench: SECONDS must be a whole number from 2 to 86400\n");
      return 2;
    }
  }
  std::string error;
  std::unique_ptr<Driver> fltk = platform::OpenFltkDriver(&error);
  if (!fltk) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  CountingDriver driver(*fltk);
  // Installed before any window exists, so that the platform's calls go through the counter from
  // the start.
  platform::UseDriver(&driver);

  static const ResourceTable kNoResources{nullptr, 0, nullptr, 0, nullptr, 0};
  const HINSTANCE instance = RegisterModule(&kNoResources);
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = BenchProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "TimerBench";
  if (!RegisterClass(&wc)) {
    std::fprintf(stderr, "timer_bench: cannot register the window class\n");
    return 1;
  }
  const HWND hwnd = CreateWindow("TimerBench", "Timer bench", WS_OVERLAPPED | WS_SYSMENU,
                                 CW_USEDEFAULT, 0, 200, 60, 0, 0, instance, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  // Has the first paint done before the baselines below are read, which keeps its cost out of the
  // measured CPU time.
  UpdateWindow(hwnd);

  const double cpuStart = CpuSeconds();
  const long long startMs = NowMs();
  // Counted in whole seconds: a start at 100.7 s with 180 asked for ends at the tick of second
  // 280, after about 179.3 s. The rates below therefore divide by the measured time.
  gRun.endSecond = startMs / 1000 + seconds;
  if (!SetTimer(hwnd, kTimerId, 1000, nullptr)) {
    std::fprintf(stderr, "timer_bench: no timer\n");
    return 1;
  }
  const long wakeUpsStart = driver.wakeUps;
  MSG msg{};
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // The readings are taken before the window is destroyed, so tear-down is not measured.
  const double elapsed = static_cast<double>(NowMs() - startMs) / 1000.0;
  const double cpu = CpuSeconds() - cpuStart;
  const long wakeUps = driver.wakeUps - wakeUpsStart;
  DestroyWindow(hwnd);
  // Detached only after DestroyWindow, which still needs a driver, and before the local driver
  // objects go out of scope.
  platform::UseDriver(nullptr);

  std::vector<int> sorted = gRun.lateness;
  std::sort(sorted.begin(), sorted.end());
  const long within20 = std::count_if(sorted.begin(), sorted.end(), [](int l) { return l <= 20; });
  std::printf("timer_bench: %.1f s of real time, %zu ticks\n", elapsed, sorted.size());
  if (!sorted.empty()) {
    std::printf("  lateness after the second (ms): min %d  median %d  p99 %d  max %d\n",
                sorted.front(), Percentile(sorted, 0.5), Percentile(sorted, 0.99), sorted.back());
  }
  std::printf("  ticks within 20 ms: %ld of %zu\n", within20, sorted.size());
  std::printf("  skipped seconds: %ld  doubled seconds: %ld\n", gRun.skipped, gRun.doubled);
  std::printf("  wake-ups: %ld (%.2f per second)\n", wakeUps,
              static_cast<double>(wakeUps) / elapsed);
  std::printf("  CPU time: %.3f s (%.3f%% of one core)\n", cpu, 100.0 * cpu / elapsed);
  const bool ok =
      gRun.skipped == 0 && gRun.doubled == 0 && within20 == static_cast<long>(sorted.size());
  std::printf("  target (every tick within 20 ms, none skipped or doubled): %s\n",
              ok ? "met" : "NOT met");
  // A missed target shows in the printed text alone; non-zero statuses are for bad arguments (2)
  // and failed set-up (1).
  return 0;
}
