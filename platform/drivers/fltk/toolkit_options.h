// FLTK 1.3 reads its global options (visible focus, tooltips, text drag and drop, ...) from
// its preferences files the first time any of them is asked for, and marks those files
// changed while it reads them, so the process creates $HOME/.fltk/fltk.org/fltk.prefs and,
// run as root, rewrites /etc/fltk/fltk.org/fltk.prefs. The program writes no file: the
// options are set here, to the toolkit's own defaults, and the toolkit is told it has read
// them, so it never opens its preferences at all.
#pragma once

namespace platform::fltk {

// Call before anything of the toolkit asks for an option (before the first window or widget).
void PresetToolkitOptions();

}  // namespace platform::fltk
