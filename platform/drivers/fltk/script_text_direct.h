// The text layer for code that uses the text module itself: the cells drawn with Xft
// (direct_cells.cpp) take the same choice of path and draw through the module into their own
// Xft drawing; the tests read the module's layout.
#pragma once

#include <X11/Xft/Xft.h>

#include <string_view>

#include "platform/drivers/fltk/text_module.h"

namespace platform::fltk {

// Whether `text` in FLTK's current font needs the text module, and the module can be loaded.
bool NeedsTextModule(std::string_view text);

// Draws `text` in FLTK's current font through the text module into `draw` (its start at x, its
// baseline at y); false when the module cannot be loaded.
bool DrawWithTextModule(XftDraw* draw, const XftColor& color, std::string_view text, int x, int y);

// Hands the runs of `text`'s layout in FLTK's current font to `sink` (text_module.h); false
// when the module cannot be loaded.
bool TextModuleRuns(std::string_view text, ZlTextRunSink sink, void* context);

}  // namespace platform::fltk
