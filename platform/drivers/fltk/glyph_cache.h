// Each character's advance and ink in a font, measured through FLTK once and kept: a paint
// measures only the characters it has not drawn before.
//
// FLTK with Xft measures a text as the sum of its glyphs' whole-pixel advances (no kerning),
// so a line's width, and where each of its characters starts, add up from these exactly.
#pragma once

#include <FL/Enumerations.H>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/drivers/fltk/frame_diff.h"

namespace platform::fltk {

class GlyphCache {
 public:
  // The metrics of one character (as ForEachCharacter takes them) in `face` at `size`; the
  // characters kept for another font are dropped. Makes that font FLTK's current one when it
  // has to measure. The X display must be open.
  GlyphMetrics Glyph(Fl_Font face, Fl_Fontsize size, std::string_view character);

 private:
  struct Entry {
    std::uint64_t key = 0;
    GlyphMetrics metrics;
  };

  Fl_Font face_ = -1;
  Fl_Fontsize size_ = 0;
  // ASCII by its code (an advance of -1: not measured yet), every other character in a list.
  std::array<GlyphMetrics, 128> ascii_;
  std::vector<Entry> entries_;
};

// The cache of the system font, which the client views draw in.
GlyphMetrics SystemFontGlyph(std::string_view character);

// A whole line's width in the system font, as the toolkit measures it (not kept).
int SystemFontLineWidth(std::string_view text);

}  // namespace platform::fltk
