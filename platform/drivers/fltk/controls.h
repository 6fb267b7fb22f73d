// The FLTK widgets that stand for dialog controls. They report clicks, list selections and
// focus changes by the mouse to the event queue and leave everything else to the model: no
// keyboard activation of buttons, no Tab navigation, no list navigation by keys (the window
// reports those keys).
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
  WindowHandle window = 0;
  WindowHandle control = 0;

  // Queues an event of `kind` from this control; `index` is a list item or -1.
  void Report(InputEvent::Kind kind, int index = -1) const;
};

// A push button; the default push button has a heavy black frame, two pixels wide. FLTK draws
// the focus box of the focused one.
class PushButton : public Fl_Button {
 public:
  PushButton(const ControlDesc& desc, int x, int y, const ControlOwner& owner);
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
  StaticText(const ControlDesc& desc, int x, int y);

 private:
  std::string label_;
};

// A 32 x 32 icon at the control's top-left corner, enlarged to the nearest whole multiple of
// its size at a higher resolution (64 x 64 at 144 and 192 dpi).
class IconControl : public Fl_Box {
 public:
  IconControl(const ControlDesc& desc, int x, int y);

 private:
  std::unique_ptr<Fl_RGB_Image> image_;
};

// A single-selection list of rows of one height, the model's. Items and the selection come
// from the model; a click on a row is reported as kListSelect, a second click on it as
// kListDoubleClick, with the row under the pointer. The list scrolls only when the user
// scrolls it or the model asks it to show an item, so a row stays under the pointer between
// the two clicks of a double-click.
class ListBox : public Fl_Hold_Browser {
 public:
  ListBox(const ControlDesc& desc, int x, int y, const ControlOwner& owner);
  int handle(int event) override;

  // Replaces the items (when they changed) and the selection; `selected` is an index or -1
  // for none. The scroll position stays.
  void SetItems(const std::vector<std::string>& items, int selected);
  // Scrolls by whole rows, as little as needed, so that item `index` shows whole.
  void ShowItem(int index);
  int RowHeight() const { return rowHeight_; }

 protected:
  int item_height(void* item) const override;
  int incr_height() const override;

 private:
  // The item row under the pointer (-1: none, or the pointer is on the scroll bar).
  int RowUnderPointer();

  ControlOwner owner_;
  int rowHeight_;
  std::vector<std::string> items_;  // as the model gave them, without the plain-text prefix
};

// The width a control of `kind` needs to show `shown` (a label with its mnemonic marks taken
// out) on one line in the system font: a push button's label with half an average character of
// room each side, a left-aligned text's with the 3 pixels FLTK keeps each side of it.
int ControlWidthFor(ControlKind kind, const std::string& shown);

}  // namespace platform::fltk
