// What FLTK 1.3 does not say to the window manager by itself: which title-bar functions a
// window has (no maximize box on any of ours; minimize and resize as the model asks), and a
// request to activate a window.
#pragma once

class Fl_Window;

namespace platform::fltk {

// Sets the window's Motif function hints. The window must be shown.
void SetWindowFunctions(const Fl_Window& window, bool resizable, bool minimizable);

// Asks the window manager to raise and activate the shown window (_NET_ACTIVE_WINDOW).
void RequestActivation(const Fl_Window& window);

}  // namespace platform::fltk
