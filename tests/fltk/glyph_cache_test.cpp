// The glyph cache's widths must be FLTK's own: a line's width and every character's place in it
// add up from the cached advances to what FLTK measures for the whole text or its start.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/fl_draw.H>

#include <cmath>
#include <string>

#include "platform/drivers/fltk/glyph_cache.h"
#include "platform/drivers/fltk/system_font.h"
#include "platform/drivers/fltk/toolkit_quirks.h"

namespace platform::fltk::testing {
namespace {

class GlyphCacheTest : public DisplayTest {};

int FltkWidth(std::string_view text, Fl_Font face, Fl_Fontsize size) {
  fl_font(face, size);
  return static_cast<int>(std::lround(fl_width(text.data(), static_cast<int>(text.size()))));
}

TEST_F(GlyphCacheTest, AddsUpToFltksWidthOfEachStartOfALine) {
  if (kToolkitShapesLines) {
    GTEST_SKIP() << "FLTK 1.4 shapes a line as a whole: its width is measured whole there";
  }
  const SystemFont& font = TheSystemFont();
  const TextMeasure measure{SystemFontGlyph, 0};
  const char* const texts[] = {
      "12:34:56",
      "9:05:01 PM",
      "Zonalume - Wellington",
      "Z\xC3\xBCrich",                             // UTF-8
      "Z\xFCrich",                                 // Latin-1
      "S\xC3\xA3o Paulo \xE2\x82",                 // a UTF-8 sequence cut short
      "\x80\x81 \xC3\xA9\xA9\xA9",                 // stray continuation bytes
      "\xE6\x9D\xB1\xE4\xBA\xAC",                  // characters the font may lack
      "\xC3\xA9\x80\x80\x80\x80\x80\x80\x80\x80",  // a character too long to keep
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string_view line = text;
    EXPECT_EQ(TextWidth(line, measure), FltkWidth(line, font.face, font.size));
    std::size_t start = 0;
    int pen = 0;
    ForEachCharacter(line, [&](std::string_view character) {
      EXPECT_EQ(pen, FltkWidth(line.substr(0, start), font.face, font.size));
      pen += SystemFontGlyph(character).advance;
      start += character.size();
    });
  }
}

TEST_F(GlyphCacheTest, MeasuresAgainForAnotherFont) {
  GlyphCache cache;
  const GlyphMetrics small = cache.Glyph(FL_HELVETICA, 12, "W");
  const GlyphMetrics large = cache.Glyph(FL_HELVETICA, 36, "W");
  EXPECT_EQ(small.advance, FltkWidth("W", FL_HELVETICA, 12));
  EXPECT_EQ(large.advance, FltkWidth("W", FL_HELVETICA, 36));
  EXPECT_GT(large.advance, 2 * small.advance);
  EXPECT_GT(large.ink.right - large.ink.left, 2 * (small.ink.right - small.ink.left));
  EXPECT_EQ(cache.Glyph(FL_HELVETICA, 12, "W").advance, small.advance);
}

}  // namespace
}  // namespace platform::fltk::testing
