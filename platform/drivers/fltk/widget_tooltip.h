// The tooltip of one widget, in the system font, whose text may change while it is open.
//
// FLTK 1.3 keeps a pointer to the text of the tooltip it shows, not a copy: replacing a
// widget's copied tooltip frees the text the open box still draws, and the box keeps the old
// text anyway. This keeps each text alive until the next one replaces it and, when the
// widget's tooltip is the current one, hands the toolkit the new text, so an open tooltip
// shows it (the toolkit reopens the box at once with the new text). A text of several lines
// ("\n" between them) shows each line whole, however wide.
#pragma once

#include <FL/Fl_Widget.H>

#include <string>

namespace platform::fltk {

class WidgetTooltip {
 public:
  explicit WidgetTooltip(Fl_Widget& widget) : widget_(widget) {}
  // Takes the tooltip off the widget, and closes it when it is open.
  ~WidgetTooltip();
  WidgetTooltip(const WidgetTooltip&) = delete;
  WidgetTooltip& operator=(const WidgetTooltip&) = delete;

  // Sets the widget's tooltip (empty: none).
  void Set(const std::string& text);

 private:
  Fl_Widget& widget_;
  std::string given_;     // the text last set
  std::string texts_[2];  // the text given to the toolkit, and the one before it
  int current_ = 0;
};

}  // namespace platform::fltk
