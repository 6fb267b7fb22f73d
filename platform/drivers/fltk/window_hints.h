// What FLTK 1.3 does not say to the window manager by itself: which title-bar functions a
// window has (no maximize box on any of ours; minimize and resize as the model asks), and a
// request to activate a window, and a title in WM_NAME as the X convention has it and in
// _NET_WM_NAME always as valid UTF-8.
#pragma once

class Fl_Window;

namespace platform::fltk {

// Sets the window's Motif function hints. The window must be shown.
void SetWindowFunctions(const Fl_Window& window, bool resizable, bool minimizable);

// Sets WM_NAME and WM_ICON_NAME of the shown window to its label as the X convention for
// text has it: Latin-1 STRING when the label fits in Latin-1, compound text otherwise (FLTK
// writes the label's bytes there, and a window manager that reads only WM_NAME shows them as
// Latin-1). Bytes of the label that are not UTF-8 are taken as Latin-1 (ValidUtf8), there and
// in _NET_WM_NAME and _NET_WM_ICON_NAME, which must hold UTF-8 (FLTK copies the bytes there as
// they are, and a window manager that prefers them cuts the title at the first bad byte).
void SetLegacyTitle(const Fl_Window& window);

// Asks the window manager to raise and activate the shown window (_NET_ACTIVE_WINDOW).
void RequestActivation(const Fl_Window& window);

}  // namespace platform::fltk
