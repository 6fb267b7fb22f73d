#include "platform/drivers/fltk/widget_tooltip.h"

#include <FL/Fl_Tooltip.H>

#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk {

WidgetTooltip::~WidgetTooltip() {
  widget_.tooltip(nullptr);
  if (Fl_Tooltip::current() == &widget_) Fl_Tooltip::current(nullptr);
}

void WidgetTooltip::Set(const std::string& text) {
  if (text == texts_[current_]) return;
  // The other slot holds the text before the current one, which the toolkit no longer has.
  current_ = 1 - current_;
  texts_[current_] = text;
  const char* tip = texts_[current_].empty() ? nullptr : texts_[current_].c_str();
  Fl_Tooltip::font(TheSystemFont().face);
  Fl_Tooltip::size(TheSystemFont().size);
  widget_.tooltip(tip);
  if (Fl_Tooltip::current() == &widget_) {
    // The pointer rests over the widget: its tooltip is open or about to open with the old
    // text. Entering the area again with the new text replaces it.
    Fl_Tooltip::enter_area(&widget_, 0, 0, widget_.w(), widget_.h(), tip);
  }
}

}  // namespace platform::fltk
