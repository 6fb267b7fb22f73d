// FLTK 1.3 interns the ~40 atoms it uses one XInternAtom at a time when it opens the display:
// a round trip to the X server each, on the way to the first window. Xlib keeps the atoms it
// has interned in a cache that XInternAtom looks in first, so asking for all of them in one
// XInternAtoms beforehand leaves the toolkit's calls with nothing to wait for.
#pragma once

#include <X11/Xlib.h>

#include <span>

namespace platform::fltk {

// Interns the atoms FLTK 1.3 and the driver ask for at start, in one round trip. Call after
// XOpenDisplay and before the toolkit opens it (fl_open_display).
void InternToolkitAtoms(Display* display);

// The names InternToolkitAtoms interns.
std::span<const char* const> ToolkitAtomNames();

}  // namespace platform::fltk
