// The FLTK widgets that stand for dialog controls. They report clicks, list selections and
// focus changes by the mouse to the event queue and leave everything else to the model: no
// keyboard activation of buttons, no Tab navigation (the window reports those keys).
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_RGB_Image.H>

#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/driver.h"
#include "platform/drivers/fltk/event_queue.h"

namespace platform::fltk {

// Who a control reports to: its top-level window and its own handle.
struct ControlOwner {
  EventQueue* queue = nullptr;
  NativeId window = 0;
  NativeId control = 0;

  // Queues an event of `kind` from this control; `index` is a list item or -1.
  void Report(InputEvent::Kind kind, int index = -1) const;
};

// A push button; the default push button has a heavier black frame.
class PushButton : public Fl_Button {
 public:
  PushButton(const ControlSpec& desc, int x, int y, const ControlOwner& owner);
  int handle(int event) override;

 protected:
  void draw() override;

 private:
  static void Clicked(Fl_Widget* widget, void* data);

  ControlOwner owner_;
  bool isDefault_;
  std::string label_;
};

// A static text, centred or left-aligned, wrapped at word boundaries, "&" underlining.
class StaticText : public Fl_Box {
 public:
  StaticText(const ControlSpec& desc, int x, int y);

 private:
  std::string label_;
};

// A 32 x 32 icon at the control's top-left corner.
class IconControl : public Fl_Box {
 public:
  IconControl(const ControlSpec& desc, int x, int y);

 private:
  std::unique_ptr<Fl_RGB_Image> image_;
};

// A single-selection list. Items and the selection come from the model; a click selects
// (reported as kListSelect, as is a change by the arrow keys), a second click on the same
// item is reported as kListDoubleClick.
class ListBox : public Fl_Hold_Browser {
 public:
  ListBox(const ControlSpec& desc, int x, int y, const ControlOwner& owner);
  int handle(int event) override;

  // Replaces the items; `selected` is an index or -1 for none.
  void SetItems(const std::vector<std::string>& items, int selected);

 private:
  ControlOwner owner_;
};

}  // namespace platform::fltk
