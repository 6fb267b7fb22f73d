/*
 * Builds a modal dialog around its measured text. The constructor measures the escaped text in the
 * system font, derives the window size from it, adds the children and sets the position, but does
 * not show the window. The button, the window's close callback and HandleKey all lead to Dismiss,
 * which hides the window and pushes one event to the caller's queue; the object itself stays
 * alive.
 */
#include "platform/drivers/fltk/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "base/translation.h"
#include "platform/drivers/fltk/label_text.h"
#include "platform/drivers/fltk/rgba_image.h"
#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk {
namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;

// The exclamation icon: a yellow warning triangle with a black "!".
class ExclamationIcon : public Fl_Widget {
 public:
  ExclamationIcon(int x, int y) : Fl_Widget(x, y, kIconSize, kIconSize) {}

 protected:
  void draw() override {
    const int left = x() + 1;
    const int right = x() + w() - 2;
    const int top = y() + 1;
    const int bottom = y() + h() - 2;
    const int middle = x() + w() / 2;
    fl_color(fl_rgb_color(255, 220, 0));
    fl_polygon(middle, top, right, bottom, left, bottom);
    fl_color(FL_BLACK);
    fl_loop(middle, top, right, bottom, left, bottom);
    // In a 32-pixel icon the bar fills rows 11 to 22 and the dot rows 24 to 26, one row apart.
    fl_rectf(middle - 1, top + 10, 3, 12);
    fl_rectf(middle - 1, bottom - 6, 3, 3);
  }
};

// An OK button that leaves keys to the window.
class OkButton : public Fl_Button {
 public:
  OkButton(int x, int y) : Fl_Button(x, y, kButtonWidth, kButtonHeight, base::Translate("OK")) {}
  int handle(int event) override {
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) return 0;
    return Fl_Button::handle(event);
  }
};

}  // namespace

MessageBoxWindow::MessageBoxWindow(const TopLevelDesc& desc, const std::string& text,
                                   MessageBoxIcon icon, Fl_Window* owner, EventQueue& queue)
    : Fl_Double_Window(100, 100),
      id_(desc.id),
      queue_(queue),
      title_(desc.title),
      text_(LabelText(text)) {
  // label() keeps the pointer and makes no copy, so the title, like the message text, is held in a
  // member.
  label(title_.c_str());
  xclass("zonalume");  // FLTK capitalises the class: WM_CLASS "zonalume", "Zonalume"
  callback(&MessageBoxWindow::Closed, this);

  icon_ = MakeIconImage(desc.iconRgba);
  // `this->` is needed because the parameter `icon` hides the window's icon() method.
  if (icon_) this->icon(icon_.get());

  const bool withIcon = icon == MessageBoxIcon::kExclamation;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_work_area(sx, sy, sw, sh);
  UseSystemFont();
  // One line when it fits in three quarters of the screen; else broken at spaces to that width.
  const int maxTextWidth = std::max(kButtonWidth, sw * 3 / 4 - 2 * kMargin - kIconSize);
  int textWidth = 0;
  int textHeight = 0;
  // A width of 0 asks for the unwrapped size. The last argument makes FLTK interpret "@" as the
  // label will, so an escaped "@@" is measured as the one "@" drawn.
  fl_measure(text_.c_str(), textWidth, textHeight, 1);
  // On a work area 1920 wide the limit is 1440 - 32 - 32 = 1376; the icon's width is taken off
  // even when no icon is shown.
  const bool wrap = textWidth > maxTextWidth;
  if (wrap) {
    textWidth = maxTextWidth;
    textHeight = 0;
    // The width passed in is now the wrapping limit, and it is overwritten with the width of the
    // widest line.
    fl_measure(text_.c_str(), textWidth, textHeight, 1);
  }
  if (text_.empty()) textHeight = fl_height();
  const int textLeft = kMargin + (withIcon ? kIconSize + kMargin : 0);
  const int bodyHeight = std::max(withIcon ? kIconSize : 0, textHeight);
  // A 200-pixel line with the icon starts at 64 and gives a width of 280; an empty text without
  // the icon falls back to 112, the button and its margins.
  const int width = std::max(textLeft + textWidth + kMargin, kButtonWidth + 2 * kMargin);
  const int height = kMargin + bodyHeight + kMargin + kButtonHeight + kMargin;
  size(width, height);

  // Widgets made between begin() and end() become children of the window, which deletes them.
  begin();
  if (withIcon) new ExclamationIcon(kMargin, kMargin);
  auto* message =
      new Fl_Box(textLeft, kMargin + (bodyHeight - textHeight) / 2, textWidth, textHeight);
  message->box(FL_NO_BOX);
  message->label(text_.c_str());
  message->labelfont(TheSystemFont().face);
  message->labelsize(TheSystemFont().size);
  message->align(FL_ALIGN_INSIDE | FL_ALIGN_TOP_LEFT | (wrap ? FL_ALIGN_WRAP : 0));
  auto* ok = new OkButton((width - kButtonWidth) / 2, height - kMargin - kButtonHeight);
  ok->labelfont(TheSystemFont().face);
  ok->labelsize(TheSystemFont().size);
  ok->callback(&MessageBoxWindow::Closed, this);
  end();

  int centreX = 0;
  int centreY = 0;
  if (owner != nullptr && owner->shown()) {
    centreX = owner->x() + owner->w() / 2;
    centreY = owner->y() + owner->h() / 2;
  } else {
    centreX = sx + sw / 2;
    centreY = sy + sh / 2;
  }
  position(centreX - width / 2, centreY - height / 2);
  set_modal();
}

void MessageBoxWindow::Dismiss() {
  if (dismissed_) return;
  // Nothing resets this flag, so a window shown again would neither hide nor report on a second
  // dismissal.
  dismissed_ = true;
  hide();
  queue_.Push(InputEvent::Kind::kMessageBoxDismissed, id_);
}

bool MessageBoxWindow::HandleKey(int key) {
  if (key == FL_Enter || key == FL_KP_Enter || key == FL_Escape) Dismiss();
  return true;
}

// Serves both the window and its button, so the window comes from `data`, not from the widget
// argument.
void MessageBoxWindow::Closed(Fl_Widget*, void* data) {
  static_cast<MessageBoxWindow*>(data)->Dismiss();
}

}  // namespace platform::fltk
