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

}  // namespace platform::fltk
