// The atoms interned at start in one round trip: the toolkit's later XInternAtom of each is
// answered from Xlib's cache, with the server's own atom.
// gtest first: Xlib's macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
// clang-format on

#include "platform/drivers/fltk/toolkit_atoms.h"

namespace {

TEST(ToolkitAtomsTest, EachLaterInternIsAnsweredFromTheCacheWithTheServersAtom) {
  Display* display = XOpenDisplay(nullptr);
  Display* other = XOpenDisplay(nullptr);  // a connection with nothing cached
  ASSERT_NE(display, nullptr) << "no X display";
  ASSERT_NE(other, nullptr) << "no X display";
  platform::fltk::InternToolkitAtoms(display);
  for (const char* name : platform::fltk::ToolkitAtomNames()) {
    const unsigned long before = NextRequest(display);
    const Atom cached = XInternAtom(display, name, False);
    // A request made means a round trip: Xlib had not kept the atom (or evicted it).
    EXPECT_EQ(NextRequest(display), before) << name << " was asked of the server again";
    EXPECT_EQ(cached, XInternAtom(other, name, True)) << name;
  }
  XCloseDisplay(other);
  XCloseDisplay(display);
}

}  // namespace
