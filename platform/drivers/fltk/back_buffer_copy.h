// Sends a double-buffered window's changed pixels, and only those, to the X server.
//
// FLTK's own flush of an Fl_Double_Window sends the whole window (a double-buffer swap) or
// the bounding box of its damage in one copy. This draws the window into its back buffer,
// which holds the frame on screen, clipped to the damage region, and copies each changed
// rectangle to the window in a request of its own.
#pragma once

#include <functional>
#include <vector>

#include "platform/drivers/driver.h"

class Fl_Double_Window;

namespace platform::fltk {

// Does the above for `window` (rectangles in window coordinates, inside its damage region)
// with `draw` drawing the window, and returns true; returns false, having done nothing, when
// the window has no back buffer holding the frame on screen yet (FLTK's flush must run).
bool CopyChangedFromBackBuffer(Fl_Double_Window& window, const std::vector<Rect>& rects,
                               const std::function<void()>& draw);

}  // namespace platform::fltk
