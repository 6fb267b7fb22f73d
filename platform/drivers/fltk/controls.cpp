#include "platform/drivers/fltk/controls.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/label_text.h"
#include "platform/drivers/fltk/rgba_image.h"
#include "platform/drivers/fltk/system_font.h"
#include "platform/drivers/fltk/toolkit_quirks.h"

namespace platform::fltk {

void ControlOwner::Report(InputEvent::Kind kind, int index) const {
  InputEvent& event = queue->Push(kind, window);
  event.control = control;
  event.index = index;
}

PushButton::PushButton(const ControlDesc& desc, int x, int y, const ControlOwner& owner)
    : Fl_Button(x, y, desc.rect.width, desc.rect.height),
      owner_(owner),
      isDefault_(desc.kind == ControlKind::kDefaultPushButton),
      label_(LabelText(desc.text)) {
  label(label_.c_str());
  labelfont(TheSystemFont().face);
  labelsize(TheSystemFont().size);
  callback(&PushButton::Clicked, this);
  when(FL_WHEN_RELEASE);
}

int PushButton::handle(int event) {
  // Keys belong to the model: Enter and the space bar come to it as key input.
  if (event == FL_KEYBOARD || event == FL_SHORTCUT) return 0;
  if (event == FL_PUSH && Fl::event_button() == FL_LEFT_MOUSE) {
    owner_.Report(InputEvent::Kind::kFocusControl);
  }
  return Fl_Button::handle(event);
}

void PushButton::draw() {
  Fl_Button::draw();
  if (isDefault_) {
    // The default button's heavy border: two pixels of black.
    fl_color(FL_BLACK);
    fl_rect(x(), y(), w(), h());
    fl_rect(x() + 1, y() + 1, w() - 2, h() - 2);
  }
}

void PushButton::Clicked(Fl_Widget*, void* data) {
  static_cast<PushButton*>(data)->owner_.Report(InputEvent::Kind::kButtonClicked);
}

StaticText::StaticText(const ControlDesc& desc, int x, int y)
    : Fl_Box(x, y, desc.rect.width, desc.rect.height), label_(LabelText(desc.text)) {
  box(FL_NO_BOX);
  label(label_.c_str());
  labelfont(TheSystemFont().face);
  labelsize(TheSystemFont().size);
  const Fl_Align horizontal =
      desc.kind == ControlKind::kStaticCenter ? FL_ALIGN_CENTER : FL_ALIGN_LEFT;
  align(FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_WRAP | horizontal);
  set_flag(SHORTCUT_LABEL);  // "&x" underlines x, "&&" shows "&"
}

int ControlWidthFor(ControlKind kind, const std::string& shown) {
  UseSystemFont();
  const int text = static_cast<int>(std::ceil(fl_width(shown.c_str())));
  switch (kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
      return text + TheDisplayMetrics().aveCharWidth;
    case ControlKind::kStaticLeft:
      return text + 6;
    default:
      return text;
  }
}

IconControl::IconControl(const ControlDesc& desc, int x, int y)
    : Fl_Box(x, y, kIconSize * WholeScale(), kIconSize * WholeScale()),
      image_(MakeIconImage(desc.iconRgba, WholeScale())) {
  box(FL_NO_BOX);
  if (image_) image(image_.get());
}

ListBox::ListBox(const ControlDesc& desc, int x, int y, const ControlOwner& owner)
    : Fl_Hold_Browser(x, y, desc.rect.width, desc.rect.height),
      owner_(owner),
      rowHeight_(desc.itemHeight > 0 ? desc.itemHeight : TheSystemFont().size + 2) {
  // A one-pixel frame, as the model counts the border of a list box.
  box(desc.border ? FL_BORDER_BOX : FL_FLAT_BOX);
  color(FL_WHITE);
  textfont(TheSystemFont().face);
  textsize(TheSystemFont().size);
  has_scrollbar(desc.verticalScroll ? Fl_Browser_::VERTICAL : 0);
  when(FL_WHEN_NEVER);  // events are reported by handle(), not by callbacks
}

int ListBox::item_height(void*) const {
  return rowHeight_;
}

int ListBox::incr_height() const {
  return rowHeight_;
}

int ListBox::RowUnderPointer() {
  int bx = 0, by = 0, bw = 0, bh = 0;
  bbox(bx, by, bw, bh);
  if (!Fl::event_inside(bx, by, bw, bh)) return -1;
  void* item = find_item(Fl::event_y());
  return item != nullptr ? lineno(item) - 1 : -1;
}

int ListBox::handle(int event) {
  if (event == FL_PUSH && Fl::event_button() == FL_LEFT_MOUSE) {
    owner_.Report(InputEvent::Kind::kFocusControl);
    const int row = RowUnderPointer();
    const bool second = Fl::event_clicks() > 0;
    // FLTK scrolls a partly shown row into view when it selects it; the row must stay under
    // the pointer for the second click of a double-click.
    const int scrolled = ListScrollTop(*this);
    const int result = Fl_Hold_Browser::handle(event);
    ListScrollTo(*this, scrolled);
    if (row >= 0) {
      owner_.Report(second ? InputEvent::Kind::kListDoubleClick : InputEvent::Kind::kListSelect,
                    row);
    }
    return result;
  }
  const int before = value();
  const int result = Fl_Hold_Browser::handle(event);
  const int after = value();
  if (after != before && after > 0) owner_.Report(InputEvent::Kind::kListSelect, after - 1);
  return result;
}

void ListBox::SetItems(const std::vector<std::string>& items, int selected) {
  const int scrolled = ListScrollTop(*this);
  if (items != items_) {
    items_ = items;
    clear();
    // "@." makes FLTK show the rest of the line as it is: no formatting codes, and no read
    // past the end of an empty text, which FLTK does with format_char(0).
    for (const std::string& item : items_) add(("@." + item).c_str());
  }
  const int count = static_cast<int>(items_.size());
  if (selected >= 0 && selected < count) {
    select(selected + 1);
  } else {
    deselect();
  }
  int bx = 0, by = 0, bw = 0, bh = 0;
  bbox(bx, by, bw, bh);
  ListScrollTo(*this, std::clamp(scrolled, 0, std::max(0, full_height() - bh)));
  redraw();
}

void ListBox::ShowItem(int index) {
  const int count = static_cast<int>(items_.size());
  if (index < 0 || index >= count) return;
  int bx = 0, by = 0, bw = 0, bh = 0;
  bbox(bx, by, bw, bh);
  const int firstWhole = (ListScrollTop(*this) + rowHeight_ - 1) / rowHeight_;
  const int lastWhole = (ListScrollTop(*this) + bh) / rowHeight_ - 1;
  if (index < firstWhole) {
    ListScrollTo(*this, index * rowHeight_);
  } else if (index > lastWhole) {
    ListScrollTo(*this, std::max(0, (index + 1) * rowHeight_ - bh));
  }
}

}  // namespace platform::fltk
