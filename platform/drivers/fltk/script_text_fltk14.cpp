// The text layer under FLTK 1.4, which lays out and draws every widget's text through Pango
// itself (per-character font fallback, the bidirectional algorithm, shaping): nothing is
// replaced, and the direct cell painter that would call the module is off (direct_cells.h).
#include "platform/drivers/fltk/script_text.h"
#include "platform/drivers/fltk/script_text_direct.h"

namespace platform::fltk {

void UseScriptText() {}

bool NeedsTextModule(std::string_view) {
  return false;
}

bool DrawWithTextModule(XftDraw*, const XftColor&, std::string_view, int, int) {
  return false;
}

bool TextModuleRuns(std::string_view, ZlTextRunSink, void*) {
  return false;
}

}  // namespace platform::fltk
