// What this program does about the toolkit's own behaviour: each call says the version it is
// for and why, and a newer toolkit with a clean way takes that.
//
// Which FLTK version needs what, and where that is chosen (this list is the one place that
// says it; the build finds either version, cmake/ZonalumeFltk.cmake):
// - The text layer (script_text.h): FLTK 1.3 draws a string in one Xft font, so script_text.cpp
//   and latin_font.cpp give it per-character fallback, bidi and shaping through the text module
//   (text_module.h); FLTK 1.4 does all of that through Pango itself, and script_text_fltk14.cpp
//   replaces nothing. CMake builds one or the other, and the tests of the one built
//   (tests/fltk/CMakeLists.txt).
// - The tick's changed cells drawn straight into the window: FLTK 1.3 only (direct_cells.h,
//   kDirectCells).
// - No preferences file written: FLTK 1.3 through its options' private statics, FLTK 1.4
//   through Fl_Preferences::file_access (PresetToolkitOptions below).
// - The display: X11 only with FLTK 1.3; Wayland or X11 with FLTK 1.4, whose own scaling on X11
//   is kept at 1 (OpenToolkitDisplay, OnX11 below; window_hints.h and display_metrics.h do their
//   X11 parts only on X11).
// - A line's width: the sum of its characters' under FLTK 1.3, shaped as a whole under FLTK 1.4
//   (kToolkitShapesLines below); a list's scroll position (ListScrollTop below).
// - FLTK 1.4's CMake package names the include directories and libraries of FLTK's own build,
//   whose -dev packages Debian does not bring: the build takes FLTK's headers and libraries
//   itself (cmake/ZonalumeFltk.cmake).
// - FLTK 1.4 on Wayland names a window's application after argv[0]: the help viewer is started
//   as "zonalume" (help_process.cpp); and Alt+F4, which no window manager takes there, asks to
//   close the window (top_level_window.cpp).
//
// FLTK 1.3's internals (FL_INTERNALS and private members, part of its ABI) are relied on here
// (the options' private statics, FLTK 1.3 only), in script_text.cpp (built for FLTK 1.3 only)
// and in direct_cells.h (off under FLTK 1.4). Elsewhere the driver fills in, through the toolkit's
// public calls, what FLTK 1.3 does not do by itself: the title-bar functions and the legacy title
// (window_hints.h), a tooltip's own copy of its text (widget_tooltip.h), a toggle item's
// check-box width (menu_bar.cpp).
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
