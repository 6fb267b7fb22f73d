// fl_xftfont, the Xft font of FLTK's current font, is declared only for code that defines
// FL_INTERNALS; it is part of FLTK 1.3's ABI.
#define FL_INTERNALS 1

#include "platform/drivers/fltk/script_text.h"
#include "platform/drivers/fltk/script_text_direct.h"

#include <FL/Fl.H>
#include <FL/Fl_Device.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>

#include <cmath>
#include <string>

#include "platform/drivers/fltk/complex_text.h"
#include "platform/drivers/fltk/latin_font.h"
#include "platform/drivers/fltk/text_module_loader.h"

namespace platform::fltk {
namespace {

// The style of FLTK's font `face` at `size`: its name is a style letter (' ' plain, 'B' bold,
// 'I' italic, 'P' both) and the fontconfig family.
struct Style {
  std::string family;
  ZlTextStyle style;

  // The module's style, naming this family (valid while this Style lives).
  const ZlTextStyle* Text() {
    style.family = family.c_str();
    return &style;
  }
};

Style StyleOf(Fl_Font face, Fl_Fontsize size) {
  const char* name = Fl::get_font(face);
  Style s;
  s.family = name != nullptr && name[0] != '\0' ? std::string(name + 1) : std::string("sans");
  const char letter = name != nullptr ? name[0] : ' ';
  s.style =
      ZlTextStyle{nullptr, size, letter == 'B' || letter == 'P', letter == 'I' || letter == 'P'};
  return s;
}

// The module when `text` needs it in FLTK's current font, else null.
const ZlTextModule* ModuleFor(const char* text, int length) {
  if (length <= 0 || fl_display == nullptr || fl_xftfont == nullptr) return nullptr;
  auto* font = static_cast<XftFont*>(fl_xftfont);
  const char* p = text;
  const char* end = text + length;
  bool needed = false;
  while (p < end && !needed) {
    int used = 0;
    const unsigned c = fl_utf8decode(p, end, &used);
    p += used > 0 ? used : 1;
    if (c < 0x20) continue;  // controls: drawn (or not) as FLTK draws them
    needed = NeedsShapingOrBidi(c) || !XftCharExists(fl_display, font, c);
  }
  return needed ? TheTextModule() : nullptr;
}

class ScriptTextDriver final : public Fl_Xlib_Graphics_Driver {
 public:
  using Fl_Xlib_Graphics_Driver::draw;
  using Fl_Xlib_Graphics_Driver::width;

  explicit ScriptTextDriver(Fl_Graphics_Driver* toolkits) : toolkits_(toolkits) {}

  void draw(const char* str, int length, int x, int y) override {
    const ZlTextModule* module = ModuleFor(str, length);
    if (module == nullptr) {
      Fl_Xlib_Graphics_Driver::draw(str, length, x, y);
      return;
    }
    if (fl_window == 0) return;
    // A drawing for this text only: a kept one would outlive its window, whose picture the X
    // server frees with it.
    XftDraw* draw = XftDrawCreate(fl_display, fl_window, fl_visual->visual, fl_colormap);
    if (draw == nullptr) return;
    XftDrawSetClip(draw, fl_clip_region());
    uchar r = 0, g = 0, b = 0;
    Fl::get_color(Fl_Graphics_Driver::color(), r, g, b);
    XftColor xftColor;
    xftColor.pixel = fl_xpixel(r, g, b);
    xftColor.color =
        XRenderColor{static_cast<unsigned short>(r * 0x101), static_cast<unsigned short>(g * 0x101),
                     static_cast<unsigned short>(b * 0x101), 0xFFFF};
    Style s = StyleOf(Fl_Graphics_Driver::font(), size());
    module->draw(draw, &xftColor, s.Text(), str, length, x, y);
    XftDrawDestroy(draw);
  }

  double width(const char* str, int length) override {
    const ZlTextModule* module = ModuleFor(str, length);
    if (module == nullptr) return Fl_Xlib_Graphics_Driver::width(str, length);
    Style s = StyleOf(Fl_Graphics_Driver::font(), size());
    return module->width(fl_display, fl_screen, s.Text(), str, length);
  }

  double width(unsigned int c) override {
    char buffer[4];
    const int length = fl_utf8encode(c, buffer);
    if (ModuleFor(buffer, length) == nullptr) return Fl_Xlib_Graphics_Driver::width(c);
    return width(buffer, length);
  }

  // The module's text as one box as wide as its advance and as tall as the line.
  void text_extents(const char* str, int length, int& dx, int& dy, int& w, int& h) override {
    if (ModuleFor(str, length) == nullptr) {
      Fl_Xlib_Graphics_Driver::text_extents(str, length, dx, dy, w, h);
      return;
    }
    dx = 0;
    dy = descent() - height();
    w = static_cast<int>(std::lround(width(str, length)));
    h = height();
  }

 private:
  // The driver the toolkit made for the display, which this one replaces: kept as the toolkit
  // would have kept it.
  Fl_Graphics_Driver* toolkits_;
};

}  // namespace

void UseScriptText() {
  static ScriptTextDriver* driver = nullptr;
  if (driver != nullptr) return;
  KeepLatinPrimaryFont();
  Fl_Display_Device* display = Fl_Display_Device::display_device();
  const bool current = Fl_Surface_Device::surface() == display;
  driver = new ScriptTextDriver(display->driver());  // the display's for the program's life
  display->driver(driver);
  if (current) display->set_current();
}

bool NeedsTextModule(std::string_view text) {
  return ModuleFor(text.data(), static_cast<int>(text.size())) != nullptr;
}

bool DrawWithTextModule(XftDraw* draw, const XftColor& color, std::string_view text, int x, int y) {
  const ZlTextModule* module = TheTextModule();
  if (module == nullptr) return false;
  Style s = StyleOf(fl_font(), fl_size());
  module->draw(draw, &color, s.Text(), text.data(), static_cast<int>(text.size()), x, y);
  return true;
}

bool TextModuleRuns(std::string_view text, ZlTextRunSink sink, void* context) {
  const ZlTextModule* module = TheTextModule();
  if (module == nullptr || fl_display == nullptr) return false;
  Style s = StyleOf(fl_font(), fl_size());
  module->runs(fl_display, fl_screen, s.Text(), text.data(), static_cast<int>(text.size()), sink,
               context);
  return true;
}

}  // namespace platform::fltk
