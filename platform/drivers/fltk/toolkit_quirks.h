// What this program does about the toolkit's own behaviour, for FLTK 1.3: each call says the
// version it is for and why, and a newer toolkit with a clean way takes that.
//
// FLTK 1.3's internals are relied on in two places only, each gated on FL_API_VERSION: here
// (the options' private statics) and direct_cells.h (fl_xftfont and a flush that draws a
// tick's changed cells itself, behind the switch kDirectCells). Elsewhere the driver fills in,
// through the toolkit's public calls, what FLTK 1.3 does not do by itself: the title-bar
// functions and the legacy title (window_hints.h), a tooltip's own copy of its text
// (widget_tooltip.h), a toggle item's check-box width (menu_bar.cpp).
#pragma once

#include <FL/Enumerations.H>

class Fl_Browser_;

namespace platform::fltk {

// FLTK 1.3 reads its global options (visible focus, tooltips, text drag and drop, ...) from
// its preferences files the first time any of them is asked for, and marks those files
// changed while it reads them, so the process creates $HOME/.fltk/fltk.org/fltk.prefs and,
// run as root, rewrites /etc/fltk/fltk.org/fltk.prefs. The program writes no file: FLTK 1.4
// is told to touch no preferences file (Fl_Preferences::file_access); 1.3 has no such call,
// so its options are set here, to its own defaults, and it is told it has read them.
// Call before anything of the toolkit asks for an option (before the first window or widget).
void PresetToolkitOptions();

// FLTK 1.3 reaches fontconfig through Xft without initialising it, and newer fontconfig
// (2.17) then prints a warning at every start. Initialises it first, so the toolkit finds it
// ready. Call before the display is opened.
void InitFontconfig();

// Opens the toolkit's display connection, or returns false (nothing opened) when the display
// cannot be reached, since the toolkit itself ends the process then. FLTK 1.3 opens X only.
// FLTK 1.4 chooses Wayland when WAYLAND_DISPLAY is set and X11 otherwise (FLTK_BACKEND forces
// one); its own fallback from a Wayland that fails to X11 is left to it. On X11 the program's
// X error handlers are installed (x_errors.h), PROGRAM naming it in their lines.
bool OpenToolkitDisplay(const char* program);

// Whether the windows are X11 windows: false under FLTK 1.4 on Wayland, where the calls of
// window_hints.h and the X resources of display_metrics.h have no X display to go to.
bool OnX11();

// FLTK 1.4 draws text through Pango, which shapes a line as a whole (kerning, ligatures,
// contextual forms): its width is not the sum of its characters' (frame_diff.h). FLTK 1.3
// through Xft adds whole-pixel advances.
inline constexpr bool kToolkitShapesLines = FL_API_VERSION >= 10400;

// A list's vertical scroll position in pixels: position() in FLTK 1.3, vposition() in FLTK 1.4
// (where position() is deprecated and means the widget's place).
int ListScrollTop(const Fl_Browser_& list);
void ListScrollTo(Fl_Browser_& list, int pixels);

}  // namespace platform::fltk
