// The program's X error handlers: a protocol error is said once per kind and the program goes
// on; a lost connection ends it with status 1 and one line.
// gtest first: Xlib's macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/drivers/fltk/x_errors.h"

namespace {

// A window id that no window has: one that was made and destroyed on this connection.
Window AbsentWindow(Display* display) {
  const Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, w);
  return w;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(XErrorsTest, EachKindSaidOnceAndTheProgramGoesOn) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr) << "no X display";
  platform::fltk::InstallXErrorHandlers("zonalume");
  const Window absent = AbsentWindow(display);
  ::testing::internal::CaptureStderr();
  // Three errors of one kind (a property read of a window that is gone, as after the window
  // manager died), then two of another (a map of it).
  for (int i = 0; i < 3; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, absent, XA_WM_NAME, 0, 1, False, AnyPropertyType, &type, &format,
                       &items, &after, &data);
    if (data != nullptr) XFree(data);
  }
  XMapWindow(display, absent);
  XMapWindow(display, absent);
  XSync(display, False);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(said, "zonalume: X error: "), 2) << said;
  EXPECT_EQ(Count(said, "X_GetProperty"), 1) << said;
  EXPECT_EQ(Count(said, "X_MapWindow"), 1) << said;
  EXPECT_EQ(Count(said, "BadWindow"), 2) << said;
  // The connection still works.
  EXPECT_NE(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0), 0u);
  XSync(display, False);
  EXPECT_EQ(platform::fltk::XErrorKindsSaid(), 2);
  XCloseDisplay(display);
}

TEST(XErrorsTest, LostConnectionEndsWithStatusOneAndOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) std::exit(4);
        platform::fltk::InstallXErrorHandlers("zonalume-help");
        // The server gone, as Xlib sees it: its connection closed under it.
        ::close(ConnectionNumber(display));
        XSync(display, False);
        std::exit(5);  // not reached: the handler ends the process
      },
      ::testing::ExitedWithCode(1), "^zonalume-help: lost the connection to the X display\n$");
}

}  // namespace
