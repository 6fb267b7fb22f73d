/*
 * Measures characters through FLTK and keeps the results for one font at a time. SystemFontGlyph
 * hands the system font to a single shared cache on each call, and the cache empties itself when
 * face or size changes. SystemFontLineWidth keeps nothing and asks FLTK each time. The FLTK
 * measuring calls use the current font, so fl_font has to come before them.
 */
#include "platform/drivers/fltk/glyph_cache.h"

#include <FL/fl_draw.H>

#include <cmath>
#include <string>

#include "platform/drivers/fltk/system_font.h"
#include "platform/drivers/fltk/utf8_text.h"

namespace platform::fltk {
namespace {

// A character of up to 7 bytes as one number: its bytes and its length; 0 for a longer one
// (a lead byte with a run of stray continuation bytes), which is measured every time.
std::uint64_t KeyOf(std::string_view character) {
  // Seven bytes and the length above them just fill 64 bits. The length keeps a real key from
  // being 0: the bytes C3 A9 give 0x2C3A9.
  if (character.empty() || character.size() > 7) return 0;
  std::uint64_t key = character.size();
  for (const char c : character) key = key << 8 | static_cast<unsigned char>(c);
  return key;
}

GlyphMetrics Measure(Fl_Font face, Fl_Fontsize size, std::string_view character) {
  fl_font(face, size);
  const int length = static_cast<int>(character.size());
  int dx = 0, dy = 0, width = 0, height = 0;
  fl_text_extents(character.data(), length, dx, dy, width, height);
  return GlyphMetrics{static_cast<int>(std::lround(fl_width(character.data(), length))),
                      InkSpan{dx, dx + width}};
}

}  // namespace

GlyphMetrics GlyphCache::Glyph(Fl_Font face, Fl_Fontsize size, std::string_view character) {
  if (face != face_ || size != size_) {
    // The first call comes here too, as face_ starts at -1; without the fill, a default advance of
    // 0 would pass for measured.
    ascii_.fill(GlyphMetrics{-1, InkSpan{}});
    entries_.clear();
    face_ = face;
    size_ = size;
  }
  // A lone byte of 0x80 or more is kept in the list instead.
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < ascii_.size()) {
    GlyphMetrics& glyph = ascii_[static_cast<unsigned char>(character[0])];
    if (glyph.advance < 0) glyph = Measure(face, size, character);
    return glyph;
  }
  const std::uint64_t key = KeyOf(character);
  if (key == 0) return Measure(face, size, character);
  for (const Entry& entry : entries_) {
    if (entry.key == key) return entry.metrics;
  }
  entries_.push_back(Entry{key, Measure(face, size, character)});
  return entries_.back().metrics;
}

GlyphMetrics SystemFontGlyph(std::string_view character) {
  static GlyphCache cache;
  const SystemFont& font = TheSystemFont();
  return cache.Glyph(font.face, font.size, character);
}

int SystemFontLineWidth(std::string_view text) {
  const SystemFont& font = TheSystemFont();
  fl_font(font.face, font.size);
  const std::string valid = ValidUtf8(text);  // as the client view draws it
  return static_cast<int>(std::lround(fl_width(valid.data(), static_cast<int>(valid.size()))));
}

}  // namespace platform::fltk
