#include "platform/drivers/fltk/widget_tooltip.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>

#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk {

namespace {

// The toolkit breaks a tooltip's line wider than 400 pixels at a space (a width fixed in
// Debian's FLTK 1.3 ABI), and a line about the system clock is wider: each line's spaces become
// no-break spaces, which it neither breaks at nor draws any wider, so each line is one line of
// the box. A line wider than the screen keeps its spaces, to be broken there. The tooltip's
// font must be current.
std::string WithUnbrokenLines(const std::string& text) {
  const double screen = Fl::w() - 2 * Fl_Tooltip::margin_width();
  std::string shown;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const bool fits = fl_width(line.c_str(), static_cast<int>(line.size())) <= screen;
    for (const char c : line) {
      if (c == ' ' && fits) {
        shown += "\xC2\xA0";  // U+00A0 in UTF-8
      } else {
        shown += c;
      }
    }
    if (end < text.size()) shown += '\n';
    start = end + 1;
  }
  return shown;
}

}  // namespace

WidgetTooltip::~WidgetTooltip() {
  widget_.tooltip(nullptr);
  if (Fl_Tooltip::current() == &widget_) Fl_Tooltip::current(nullptr);
}

void WidgetTooltip::Set(const std::string& text) {
  if (text == given_) return;
  given_ = text;
  Fl_Tooltip::font(TheSystemFont().face);
  Fl_Tooltip::size(TheSystemFont().size);
  fl_font(Fl_Tooltip::font(), Fl_Tooltip::size());
  // The other slot holds the text before the current one, which the toolkit no longer has.
  current_ = 1 - current_;
  texts_[current_] = WithUnbrokenLines(text);
  const char* tip = texts_[current_].empty() ? nullptr : texts_[current_].c_str();
  widget_.tooltip(tip);
  // The pointer rests over the widget: its tooltip is open or about to open with the old text,
  // or, where the widget had none when the pointer came, is to open now. Entering the area
  // again with the new text does either.
  if (Fl_Tooltip::current() == &widget_ || (tip != nullptr && Fl::belowmouse() == &widget_)) {
    Fl_Tooltip::enter_area(&widget_, 0, 0, widget_.w(), widget_.h(), tip);
  }
}

}  // namespace platform::fltk
