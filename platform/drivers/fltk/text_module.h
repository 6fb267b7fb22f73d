// The text module: laying out and drawing text that the toolkit's own Xft path cannot draw right
// (a character the primary font lacks, right-to-left runs, scripts that need shaping). It is a
// shared object of its own, loaded the first time such text appears (script_text.cpp), so that
// Latin text for an English user loads none of the layout libraries.
#pragma once

#include <X11/Xft/Xft.h>

extern "C" {

// The font FLTK would use: its fontconfig family, its size in pixels and its style.
struct ZlTextStyle {
  const char* family;
  int pixelSize;
  int bold;
  int italic;
};

// A run of the layout in one font, one direction and one language.
struct ZlTextRun {
  const char* fontFile;
  int faceIndex;   // in the font file
  int textOffset;  // the run's bytes in the text
  int textLength;
  int rightToLeft;
  const char* language;    // as BCP 47
  const unsigned* glyphs;  // the font's glyph indices, in visual order
  int glyphCount;
};

// Called once for each run, in visual order (left to right).
typedef void (*ZlTextRunSink)(void* context, const ZlTextRun* run);

struct ZlTextModule {
  // The advance of the laid-out text, in pixels.
  double (*width)(Display* display, int screen, const ZlTextStyle* style, const char* utf8,
                  int length);
  // Draws the laid-out text with its start at x and its baseline at y.
  void (*draw)(XftDraw* draw, const XftColor* color, const ZlTextStyle* style, const char* utf8,
               int length, int x, int y);
  // The runs of the layout, for checking it against the fonts themselves.
  void (*runs)(Display* display, int screen, const ZlTextStyle* style, const char* utf8, int length,
               ZlTextRunSink sink, void* context);
};

// The module's one entry point.
const ZlTextModule* zl_text_module(void);
typedef const ZlTextModule* (*ZlTextModuleEntry)(void);

}  // extern "C"
