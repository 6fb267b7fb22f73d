// The text module through Pango and Xft: each character from a font that has it (Pango's
// fontconfig fallback), right-to-left runs by the bidirectional algorithm, shaping by HarfBuzz.
#include <pango/pangofc-font.h>
#include <pango/pangoxft.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/drivers/fltk/text_module.h"

namespace {

// One Pango context for the display, and a layout kept for the last style asked for.
class Layouts {
 public:
  // Refills the one cached layout with the given text and returns it. The pointer is borrowed:
  // callers must not unref it, and the next call replaces its text, so each caller finishes with
  // it before asking again.
  PangoLayout* For(Display* display, int screen, const ZlTextStyle& style, const char* utf8,
                   int length) {
    if (context_ == nullptr || display != display_) {
      Reset();
      display_ = display;
      // The font map belongs to Pango, which keeps one per display and screen; only the context
      // and the layout are references to drop in Reset.
      context_ = pango_font_map_create_context(pango_xft_get_font_map(display, screen));
      layout_ = pango_layout_new(context_);
    }
    // family_ is a std::string, so the family is compared by its characters and a new pointer to
    // the same name does not count as a change.
    if (family_ != style.family || size_ != style.pixelSize || bold_ != style.bold ||
        italic_ != style.italic) {
      family_ = style.family;
      size_ = style.pixelSize;
      bold_ = style.bold;
      italic_ = style.italic;
      PangoFontDescription* description = pango_font_description_new();
      pango_font_description_set_family(description, style.family);
      // An absolute size is in device units, so no dpi scaling is applied: 13 pixels become 13 *
      // 1024 = 13312.
      pango_font_description_set_absolute_size(description, style.pixelSize * PANGO_SCALE);
      pango_font_description_set_weight(description,
                                        style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
      pango_font_description_set_style(description,
                                       style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
      pango_layout_set_font_description(layout_, description);
      // The layout took its own copy of the description.
      pango_font_description_free(description);
    }
    pango_layout_set_text(layout_, utf8, length);
    return layout_;
  }

 private:
  void Reset() {
    if (layout_ != nullptr) g_object_unref(layout_);
    if (context_ != nullptr) g_object_unref(context_);
    layout_ = nullptr;
    context_ = nullptr;
  }

  Display* display_ = nullptr;
  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
  std::string family_;
  int size_ = 0;
  int bold_ = 0;
  int italic_ = 0;
};

Layouts& TheLayouts() {
  static Layouts layouts;
  return layouts;
}

// The text is one line: a line break in it is laid out as part of the line.
PangoLayoutLine* FirstLine(PangoLayout* layout) {
  // The line belongs to the layout and is not unreferenced here; an empty text still has one line.
  return pango_layout_get_line_readonly(layout, 0);
}

double Width(Display* display, int screen, const ZlTextStyle* style, const char* utf8, int length) {
  PangoLayout* layout = TheLayouts().For(display, screen, *style, utf8, length);
  PangoRectangle logical;
  // The logical rectangle carries the advance, spaces included; the ink rectangle would cover only
  // the marks drawn.
  pango_layout_line_get_extents(FirstLine(layout), nullptr, &logical);
  // Divided as a double to keep fractions of a pixel: 52736 units give 51.5.
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

void Draw(XftDraw* draw, const XftColor* color, const ZlTextStyle* style, const char* utf8,
          int length, int x, int y) {
  Display* display = XftDrawDisplay(draw);
  PangoLayout* layout = TheLayouts().For(display, DefaultScreen(display), *style, utf8, length);
  // Pango takes the position in its own units, with y at the baseline; the cast only satisfies its
  // non-const parameter.
  pango_xft_render_layout_line(draw, const_cast<XftColor*>(color), FirstLine(layout),
                               x * PANGO_SCALE, y * PANGO_SCALE);
}

void Runs(Display* display, int screen, const ZlTextStyle* style, const char* utf8, int length,
          ZlTextRunSink sink, void* context) {
  PangoLayout* layout = TheLayouts().For(display, screen, *style, utf8, length);
  std::vector<unsigned> glyphs;
  for (GSList* run = FirstLine(layout)->runs; run != nullptr; run = run->next) {
    const auto* item = static_cast<PangoGlyphItem*>(run->data);
    // Points into the font's pattern once found, so it is not freed; it stays null for a font
    // without a file, and the run then reports an empty name.
    FcChar8* file = nullptr;
    int index = 0;
    PangoFont* font = item->item->analysis.font;
    if (PANGO_IS_FC_FONT(font)) {
      FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
      FcPatternGetString(pattern, FC_FILE, 0, &file);
      FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    }
    // One buffer serves every run, so a sink that wants the glyphs after it returns must copy
    // them.
    glyphs.clear();
    for (int i = 0; i < item->glyphs->num_glyphs; ++i) {
      glyphs.push_back(item->glyphs->glyphs[i].glyph);
    }
    const PangoLanguage* language = item->item->analysis.language;
    // An odd bidirectional level is right-to-left: level 1 gives 1, while a number inside such
    // text, at level 2, gives 0.
    const ZlTextRun out{file != nullptr ? reinterpret_cast<const char*>(file) : "",
                        index,
                        item->item->offset,
                        item->item->length,
                        item->item->analysis.level % 2,
                        language != nullptr ? pango_language_to_string(language) : "",
                        glyphs.data(),
                        static_cast<int>(glyphs.size())};
    sink(context, &out);
  }
}

// The order must match the fields of ZlTextModule.
constexpr ZlTextModule kModule{Width, Draw, Runs};

}  // namespace

// C linkage keeps the name unmangled and default visibility exports it, as the loader's dlsym
// needs.
extern "C" __attribute__((visibility("default"))) const ZlTextModule* zl_text_module(void) {
  return &kModule;
}
