// A small program for the platform tests: a main window whose procedure logs every message
// and paints a line of text, its own resource table (a menu, a dialog, an icon), and a fixture
// that installs a headless driver for each test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "platform/api/resources.h"
#include "platform/api/win_api.h"
#include "platform/drivers/headless/headless_driver.h"
#include "platform/startup.h"

namespace platform_test {

using namespace std::chrono_literals;
using platform::HeadlessDriver;
using platform::TimePoint;

// 2024-03-01 12:00:00.300 UTC: not on a second boundary, so alignment shows.
inline constexpr TimePoint kStart{std::chrono::milliseconds{1709294400300}};

// Menu ids of the test menu: a command on the bar, a pop-up with two check items (the first
// checked), a pop-up with a command, a separator and another command.
enum : UINT {
  kCmdBar = 1000,
  kCmdChecked = 2001,
  kCmdUnchecked = 2002,
  kCmdHelp = 1,
  kCmdAbout = 6
};
// Dialog "TEST": OK (default, tab stop), Cancel (tab stop), a sorted notifying list box (no
// tab stop), centred text, an icon.
enum : int { kIdList = 200, kIdOk = 201, kIdCancel = 202, kIdText = 301, kIdIcon = 307 };

const ResourceTable* TestResources();

struct Logged {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  TimePoint at;
  // True when GetMessage handed the message to RunLoop, which dispatched it (a posted message,
  // or a WM_PAINT or WM_TIMER the queue made); false when the procedure was called from inside
  // another call (CreateWindow, SendMessage, UpdateWindow, DestroyWindow, the model's handling of
  // input, or a loop of the model's own, such as a dialog's).
  bool queued;
};

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest();
  ~PlatformTest() override;

  // Starts the model afresh on a display with these metrics (the fixture's is 96 dpi).
  void UseMetrics(const platform::Metrics& metrics);
  // Registers the logging class (once per test) and creates a main window with the class
  // menu, 340 x 65, placed by the window manager.
  HWND MakeWindow(UINT classStyle = CS_HREDRAW | CS_VREDRAW, int width = 340, int height = 65);
  // Runs the message loop until WM_QUIT and returns its value.
  int RunLoop();

  std::vector<Logged> LogOf(UINT message) const;

  HeadlessDriver driver{kStart};
  HINSTANCE instance = 0;
};

// Called by the logging procedure before its default handling; return true to stop there
// with *result. Reset for every test.
using Hook = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT* result)>;
void SetHook(Hook hook);
const std::vector<Logged>& Log();

// The messages of `log` from index `from` on, in order.
std::vector<UINT> MessagesOf(const std::vector<Logged>& log, std::size_t from = 0);

// Checks a message-sequence table: `got` must be exactly `table`, in order. A mismatch shows
// both sequences by message name.
::testing::AssertionResult SameSequence(const std::vector<UINT>& got,
                                        const std::vector<UINT>& table);

// One row of a message-order table: a message and, where the rule is about it, how it reached
// the procedure (Logged::queued). A bare message matches either way.
struct Arrival {
  enum class Via { kEither, kSent, kQueued };
  // Not explicit, so that a bare message is a row.
  Arrival(UINT m, Via v = Via::kEither) : message(m), via(v) {}
  UINT message;
  Via via;
};
inline Arrival Sent(UINT message) {
  return {message, Arrival::Via::kSent};
}
inline Arrival Queued(UINT message) {
  return {message, Arrival::Via::kQueued};
}

// The same check for logged messages against rows that may say sent or queued.
::testing::AssertionResult SameSequence(const std::vector<Logged>& got,
                                        const std::vector<Arrival>& table);

// What one paint drew as text (empty when none).
std::string PaintedText(const HeadlessDriver::PaintRecord& paint);

}  // namespace platform_test
