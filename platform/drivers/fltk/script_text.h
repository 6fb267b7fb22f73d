// Text in every script through the toolkit's one graphics driver: every widget's text is measured
// and drawn by FLTK's Xft path when the current font has each of its characters and none needs
// shaping or the bidirectional algorithm, and by the text module (text_module.h) otherwise, so
// that the width used to fit a text is the width of what is drawn.
#pragma once

namespace platform::fltk {

// Makes the toolkit's display draw its text through this layer, with a primary font that has
// the Latin letters and digits (latin_font.h). Before any font is opened.
void UseScriptText();

}  // namespace platform::fltk
