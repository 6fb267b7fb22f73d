// A test fixture with the FLTK driver open on the X display, and helpers that read what the X
// server holds (window names, sizes, pixels) and send input the way the X server or the window
// manager would.
#pragma once

#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk::testing {

// How long a helper waits for what the X server or the window manager is to do. Only a
// failing test waits that long; on a loaded machine a window manager can take seconds to map
// a window.
inline constexpr int kSettleTimeoutMs = 15000;

class DisplayTest : public ::testing::Test {
 public:
  // The shown FLTK window that stands for the model's window `id` (null when none).
  static Fl_Window* WindowFor(WindowHandle id);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the driver's Wait until `done` holds or `timeout` passes; keeps every event.
  bool PumpUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(kSettleTimeoutMs));
  // Handles everything the X server has sent in answer to what the test did so far: a round
  // trip makes the server process the test's requests (XTest input waits out its delays
  // first) and send the events they cause, which are then handled and their drawing flushed.
  // For checks that something did not happen.
  void Settle();
  // Waits for the first kept event of `kind` and removes it from the kept events.
  bool TakeEvent(InputEvent::Kind kind, InputEvent* out,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(kSettleTimeoutMs));

  // Shows the window and waits until the window manager has mapped and framed it.
  Fl_Window* ShowAndMap(WindowHandle id);
  // Waits until the window manager has mapped and framed the shown window.
  [[nodiscard]] bool WaitFramed(const Fl_Window* window);

  std::unique_ptr<Driver> driver_;
  std::vector<InputEvent> events_;
};

// The X errors the driver's connection received since the last call (TearDown fails the test
// on any left).
std::vector<std::string> TakeXErrors();

// The metrics the driver reports: where its windows sit inside the model's frames.
const Metrics& DisplayMetrics();

// A main window description with the given title and frame.
TopLevelDesc MainWindowDesc(WindowHandle id, const std::string& title, const Rect& frame);

// The window's menu bar widget (null when it has none).
Fl_Menu_Bar* MenuBarOf(const Fl_Window* window);

// ---- What the X server holds.
std::string WindowName(const Fl_Window* window);  // _NET_WM_NAME, else WM_NAME bytes
std::string Utf8Property(const Fl_Window* window, const char* name);  // a UTF8_STRING property
std::string WindowClass(const Fl_Window* window);  // WM_CLASS as "instance.Class"
bool HasIconProperty(const Fl_Window* window);     // _NET_WM_ICON holds a 32 x 32 image
// The width and height of each image _NET_WM_ICON holds, in its order (empty: no property).
std::vector<std::pair<long, long>> IconPropertySizes(const Fl_Window* window);
Rect RootGeometry(const Fl_Window* window);  // the X window, root coordinates
// The window's pixels as 0xRRGGBB, row by row (empty when unreadable).
std::vector<std::uint32_t> ReadPixels(const Fl_Window* window, int* width, int* height);

// ---- Input as the X server or the window manager sends it.
// Modifier states of SendKey: X's ShiftMask and Mod1Mask.
inline constexpr unsigned kShift = 1u << 0;
inline constexpr unsigned kAlt = 1u << 3;
void SendKey(const Fl_Window* window, unsigned long keysym, unsigned modifiers = 0);
void SendClick(const Fl_Window* window, int x, int y, bool second = false);
void SendDeleteWindow(const Fl_Window* window);

// ---- Real input through the X server (XTest), as a user's mouse and keyboard give it: it
// goes where the pointer is and to the window with the input focus, and the X server
// stamps it with its own times. Each call queues its events and returns; a delay in
// milliseconds before each event keeps a human pace.
// Gives the window the input focus once it is viewable; false when it did not become viewable
// or did not get the focus within the bound.
[[nodiscard]] bool FocusWindow(const Fl_Window* window);
void FakeMoveTo(const Fl_Window* window, int x, int y);
// `count` left clicks at x, y of the window, 120 ms apart (2: a double-click).
void FakeClick(const Fl_Window* window, int x, int y, int count = 1);
// Turns the wheel at x, y by `notches` (positive: down, towards the end of a list).
void FakeWheel(const Fl_Window* window, int x, int y, int notches);
// Presses and releases the key, with Shift or Alt (kShift, kAlt) held around it, `afterMs`
// after the input queued before.
void FakeKey(unsigned long keysym, unsigned modifiers = 0, unsigned long afterMs = 40);
void RequestResize(const Fl_Window* window, int width, int height);

}  // namespace platform::fltk::testing
