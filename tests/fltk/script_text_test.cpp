// Text in other scripts: which characters leave the toolkit's one-font path, and the text
// module's layout of a place name and a date in each script, checked glyph by glyph against
// HarfBuzz's own shaping (hb-shape) of each run with the font the layout chose for it.
// fl_xftfont, the Xft font of FLTK's current font, is declared only for code that defines
// FL_INTERNALS.
#define FL_INTERNALS 1

#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/drivers/fltk/complex_text.h"
#include "platform/drivers/fltk/script_text_direct.h"

namespace platform::fltk::testing {
namespace {

TEST(ComplexTextTest, MarksTheScriptsThatNeedShapingOrBidi) {
  const std::vector<std::pair<unsigned, bool>> cases = {
      {'A', false},     {0x00E9, false}, {0x0436, false},  // Latin, Cyrillic
      {0x058F, false},  {0x0590, true},  {0x05D0, true},   // Armenian's end, Hebrew
      {0x0627, true},   {0x0915, true},  {0x0DFF, true},   // Arabic, Devanagari, Sinhala
      {0x0E01, true},   {0x0F00, true},  {0x10A0, false},  // Thai, Tibetan, Georgian
      {0x1100, true},   {0xAC00, false}, {0x3042, false},  // Hangul Jamo and syllables, kana
      {0x200B, false},  {0x200D, true},  {0x202B, true},   // zero-width joiner, embedding
      {0x2067, true},   {0x4E2D, false}, {0xFB1D, true},   // isolate, ideograph, presentation
      {0xFEFF, true},   {0xFF10, false}, {0x10900, true},  // full-width digit, Phoenician
      {0x1F600, false},                                    // emoji
  };
  for (const auto& [codePoint, needs] : cases) {
    EXPECT_EQ(NeedsShapingOrBidi(codePoint), needs) << std::hex << codePoint;
  }
}

// The glyph indices hb-shape gives for `text` in the font, in visual order.
std::vector<unsigned> HarfBuzzGlyphs(const ZlTextRun& run, const std::string& text) {
  std::string command =
      "hb-shape --no-glyph-names --no-positions --no-clusters --font-file='" +
      std::string(run.fontFile) + "' --face-index=" + std::to_string(run.faceIndex) +
      " --direction=" + (run.rightToLeft ? "rtl" : "ltr") +
      (run.language[0] != '\0' ? " --language=" + std::string(run.language) : "") +
      " --text-file=/dev/stdin";
  command = "printf '%s' '" + text + "' | " + command;
  std::vector<unsigned> glyphs;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return glyphs;
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  ::pclose(pipe);
  // [12|34|56]
  for (std::size_t i = out.find('['); i != std::string::npos && i + 1 < out.size();) {
    char* end = nullptr;
    glyphs.push_back(static_cast<unsigned>(std::strtoul(out.c_str() + i + 1, &end, 10)));
    i = end != nullptr && *end == '|' ? static_cast<std::size_t>(end - out.c_str())
                                      : std::string::npos;
  }
  return glyphs;
}

// Pango's mark on a glyph that stands for a character no font has (drawn as a box).
constexpr unsigned kUnknownGlyphFlag = 0x10000000;

// Whether the font file's face has every character of `text`, by fontconfig's record of it.
bool FontHasEvery(const ZlTextRun& run, const std::string& text) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(run.fontFile));
  FcPatternAddInteger(pattern, FC_INDEX, run.faceIndex);
  FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  FcCharSet* charset = nullptr;
  bool has = fonts != nullptr && fonts->nfont == 1 &&
             FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &charset) == FcResultMatch;
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); has && p < end;) {
    int used = 0;
    has = FcCharSetHasChar(charset, fl_utf8decode(p, end, &used)) != FcFalse;
    p += used > 0 ? used : 1;
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  return has;
}

struct Layout {
  std::string text;
  std::vector<ZlTextRun> runs;
  std::vector<std::vector<unsigned>> glyphs;
  std::vector<std::string> files;
};

void Collect(void* context, const ZlTextRun* run) {
  auto* layout = static_cast<Layout*>(context);
  layout->runs.push_back(*run);
  layout->glyphs.emplace_back(run->glyphs, run->glyphs + run->glyphCount);
  layout->files.emplace_back(run->fontFile);
}

class ScriptTextTest : public DisplayTest {};

// A place name and a date in each script (as the tooltip and the Location list show them).
TEST_F(ScriptTextTest, EachRunMatchesHarfBuzzInTheFontChosenForIt) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"ja", "東京 2027年1月4日月曜日"},        {"zh", "北京 2027年1月4日星期一"},
      {"ko", "서울 2027년 1월 4일 월요일"},     {"th", "กรุงเทพมหานคร วันจันทร์ที่ 4 มกราคม 2027"},
      {"hi", "नई दिल्ली सोमवार, 4 जनवरी 2027"},  {"ar", "القاهرة الاثنين، ٤ يناير ٢٠٢٧"},
      {"he", "ירושלים יום שני, 4 בינואר 2027"},
  };
  fl_font(FL_HELVETICA, 16);
  for (const auto& [language, text] : cases) {
    SCOPED_TRACE(language);
    EXPECT_TRUE(NeedsTextModule(text));
    Layout layout;
    layout.text = text;
    ASSERT_TRUE(TextModuleRuns(text, &Collect, &layout));
    ASSERT_FALSE(layout.runs.empty());
    for (std::size_t i = 0; i < layout.runs.size(); ++i) {
      ZlTextRun run = layout.runs[i];
      run.fontFile = layout.files[i].c_str();
      const std::string part = text.substr(static_cast<std::size_t>(run.textOffset),
                                           static_cast<std::size_t>(run.textLength));
      SCOPED_TRACE(part + " in " + layout.files[i]);
      ASSERT_FALSE(layout.files[i].empty());
      for (const unsigned glyph : layout.glyphs[i]) {
        EXPECT_NE(glyph, 0u);                      // the font's missing glyph
        EXPECT_EQ(glyph & kUnknownGlyphFlag, 0u);  // a box for a character no font has
      }
      EXPECT_TRUE(FontHasEvery(run, part));  // no font is asked for a character it lacks
      EXPECT_EQ(layout.glyphs[i], HarfBuzzGlyphs(run, part));
    }
  }
}

// Hebrew and Arabic come out right to left and Arabic joined: the visual order of the glyphs is
// the reverse of the characters', and a joined word differs from its letters shaped alone.
TEST_F(ScriptTextTest, RightToLeftRunsAreReversedAndArabicJoins) {
  fl_font(FL_HELVETICA, 16);
  for (const std::string word : {"שני", "يناير"}) {
    SCOPED_TRACE(word);
    Layout layout;
    ASSERT_TRUE(TextModuleRuns(word, &Collect, &layout));
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_TRUE(layout.runs[0].rightToLeft);
    // Each letter alone, in logical order.
    std::vector<unsigned> alone;
    for (std::size_t i = 0; i < word.size(); i += 2) {  // two bytes a letter in both scripts
      Layout letter;
      ASSERT_TRUE(TextModuleRuns(word.substr(i, 2), &Collect, &letter));
      alone.insert(alone.end(), letter.glyphs[0].begin(), letter.glyphs[0].end());
    }
    const std::vector<unsigned> reversed(alone.rbegin(), alone.rend());
    if (word == "שני") {
      EXPECT_EQ(layout.glyphs[0], reversed);
    } else {
      EXPECT_EQ(layout.glyphs[0].size(), reversed.size());
      EXPECT_NE(layout.glyphs[0], reversed);  // joined forms, not the isolated ones
    }
  }
}

TEST_F(ScriptTextTest, LatinTextKeepsTheToolkitsPath) {
  fl_font(FL_HELVETICA, 16);
  for (const char* text : {"Zurich 12:00", "Évora, Ödeshög", "Москва"}) {
    EXPECT_FALSE(NeedsTextModule(text)) << text;
  }
}

class LatinPrimaryFontTest : public DisplayTest {};

// Under a fontconfig whose "sans" is a face without Latin letters or digits (the test's own
// configuration), the toolkit's sans face still has every one of them.
TEST_F(LatinPrimaryFontTest, SansHasLatinLettersAndDigits) {
  if (std::getenv("ZL_TEST_SANS_WITHOUT_LATIN") == nullptr) {
    GTEST_SKIP() << "runs under its own fontconfig file (the test latin_primary_font)";
  }
  // The configuration does what the test needs: "sans" alone lacks the digits.
  FcPattern* sans = FcNameParse(reinterpret_cast<const FcChar8*>("sans"));
  FcConfigSubstitute(nullptr, sans, FcMatchPattern);
  FcDefaultSubstitute(sans);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, sans, &result);
  ASSERT_NE(match, nullptr);
  FcCharSet* charset = nullptr;
  ASSERT_EQ(FcPatternGetCharSet(match, FC_CHARSET, 0, &charset), FcResultMatch);
  EXPECT_FALSE(FcCharSetHasChar(charset, '0'));
  FcPatternDestroy(match);
  FcPatternDestroy(sans);

  for (const Fl_Font face : {FL_HELVETICA, FL_HELVETICA_BOLD}) {
    fl_font(face, 16);
    auto* font = static_cast<XftFont*>(fl_xftfont);
    ASSERT_NE(font, nullptr);
    for (const char* c = "0123456789AZaz"; *c != '\0'; ++c) {
      EXPECT_TRUE(XftCharExists(fl_display, font, static_cast<FcChar32>(*c))) << *c;
    }
    EXPECT_FALSE(NeedsTextModule("12:34:56 Location"));
  }
}

}  // namespace
}  // namespace platform::fltk::testing
