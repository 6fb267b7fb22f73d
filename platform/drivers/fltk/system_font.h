// The system font as FLTK draws it: the face and pixel size whose line height is the display
// metrics' fontHeight and whose average character width is closest to their aveCharWidth.
// Chosen once, after the display is open, from the sans-serif face FLTK maps to fontconfig's
// "sans" (DejaVu Sans on Debian).
#pragma once

#include <FL/Enumerations.H>

namespace platform::fltk {

struct SystemFont {
  Fl_Font face = FL_HELVETICA;
  Fl_Fontsize size = 13;
};

// The chosen font. The X display must be open.
const SystemFont& TheSystemFont();

// Makes the system font FLTK's current drawing font.
void UseSystemFont();

}  // namespace platform::fltk
