#include "platform/drivers/fltk/top_level_window.h"

#include <FL/Fl.H>

#include <algorithm>

#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/geometry.h"
#include "platform/drivers/fltk/rgba_image.h"
#include "platform/drivers/fltk/window_hints.h"

namespace platform::fltk {
namespace {

Rect CurrentInner(const Fl_Window& window) {
  return Rect{window.x(), window.y(), window.w(), window.h()};
}

// The keys a dialog reports as they are: arrows, page keys, Home and End.
struct NavigationKey {
  int fltk;
  InputEvent::Key key;
};
constexpr NavigationKey kNavigationKeys[] = {
    {FL_Up, InputEvent::Key::kUp},          {FL_Down, InputEvent::Key::kDown},
    {FL_Left, InputEvent::Key::kLeft},      {FL_Right, InputEvent::Key::kRight},
    {FL_Page_Up, InputEvent::Key::kPageUp}, {FL_Page_Down, InputEvent::Key::kPageDown},
    {FL_Home, InputEvent::Key::kHome},      {FL_End, InputEvent::Key::kEnd},
};

bool IsInputEvent(int event) {
  switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOUSEWHEEL:
    case FL_KEYBOARD:
    case FL_KEYUP:
    case FL_SHORTCUT:
      return true;
    default:
      return false;
  }
}

}  // namespace

TopLevelWindow::TopLevelWindow(const TopLevelSpec& desc, EventQueue& queue)
    : Fl_Double_Window(InnerFromFrame(desc.frame).width, InnerFromFrame(desc.frame).height),
      id_(desc.id),
      queue_(queue),
      resizable_(desc.resizable),
      minimizable_(desc.minimizable),
      dialog_(desc.kind == TopLevelKind::kDialog),
      singleBuffered_(desc.kind == TopLevelKind::kMain),
      positionKnown_(!desc.placeByWindowManager),
      title_(desc.title) {
  const Rect inner = InnerFromFrame(desc.frame);
  if (!desc.placeByWindowManager) position(inner.x, inner.y);
  label(title_.c_str());
  xclass("zonalume");  // FLTK capitalises the class: WM_CLASS "zonalume", "Zonalume"
  // The full-colour sizes when there are any (_NET_WM_ICON then holds each), else the 32 x 32.
  // The window keeps copies of the images it is given, so these go at the end of the block.
  {
    const std::vector<std::unique_ptr<Fl_RGB_Image>> iconSizes = MakePngIconImages(desc.iconPngs);
    if (!iconSizes.empty()) {
      std::vector<const Fl_RGB_Image*> sizes;
      for (const auto& image : iconSizes) sizes.push_back(image.get());
      icons(sizes.data(), static_cast<int>(sizes.size()));
    } else if (const std::unique_ptr<Fl_RGB_Image> image = MakeIconImage(desc.iconRgba)) {
      icon(image.get());
    }
  }
  callback(&TopLevelWindow::CloseClicked, this);

  const int menuHeight = desc.menuBar.empty() ? 0 : TheDisplayMetrics().menuHeight;
  begin();
  const bool isMain = desc.kind == TopLevelKind::kMain;
  client_ = new ClientView(0, menuHeight, inner.width, std::max(0, inner.height - menuHeight),
                           isMain ? FL_WHITE : FL_BACKGROUND_COLOR);
  clientTooltip_ = std::make_unique<WidgetTooltip>(*client_);
  if (menuHeight > 0) {
    menuBar_ = new MenuBar(0, 0, inner.width, menuHeight, desc.menuBar, [this](unsigned commandId) {
      queue_.Push(InputEvent::Kind::kMenuCommand, id_).commandId = commandId;
    });
  }
  end();
  if (singleBuffered_) {
    // The menu bar and the client view cover the whole window: drawing its background first
    // would only show for an instant under them.
    box(FL_NO_BOX);
  }
  if (desc.resizable) {
    resizable(client_);
    size_range(1, 1 + menuHeight);
  }
  if (desc.kind == TopLevelKind::kDialog) set_modal();
}

int TopLevelWindow::ClientLeft() const {
  return client_->x();
}
int TopLevelWindow::ClientTop() const {
  return client_->y();
}

void TopLevelWindow::SetTitle(const std::string& title) {
  // A new title is a new place: its paint is drawn whole, not as a change of the last one.
  if (title != title_) client_->redraw();
  title_ = title;
  label(title_.c_str());
  if (shown()) SetLegacyTitle(*this);
}

void TopLevelWindow::SetModelFrame(const Rect& frame) {
  Rect inner = InnerFromFrame(frame);
  if (!positionKnown_) {
    inner.x = x();
    inner.y = y();
  }
  applying_ = true;
  resize(inner.x, inner.y, inner.width, inner.height);
  applying_ = false;
}

void TopLevelWindow::Present(const std::vector<DrawOp>& ops) {
  client_->SetOps(ops);
  // Dialog controls lie over the client view: redraw them too, or the view paints over them.
  const int ownChildren = menuBar_ != nullptr ? 2 : 1;
  if (children() > ownChildren) redraw();
}

void TopLevelWindow::flush() {
  if (!singleBuffered_) {
    Fl_Double_Window::flush();
    return;
  }
  // The changed rectangles are all there is to draw when the only damage is the client view's
  // paint: no expose, no resize, no other widget to redraw. (The window's damage region, which
  // holds them too, is replaced at its next damage.)
  bool onlyChanges = damage() == FL_DAMAGE_CHILD && !client_->ChangedRects().empty() &&
                     client_->damage() == FL_DAMAGE_USER1;
  for (int index = 0; onlyChanges && index < children(); ++index) {
    if (child(index) != client_ && child(index)->damage() != 0) onlyChanges = false;
  }
  if (onlyChanges && client_->DrawChanges()) {
    client_->clear_damage();
    return;
  }
  // Everything the damage region covers, drawn straight into the window.
  Fl_Window::flush();
}

void TopLevelWindow::hide() {
  client_->ReleaseWindow();
  Fl_Double_Window::hide();
}

TopLevelWindow::~TopLevelWindow() {
  // ~Fl_Window destroys the X window, and calls its own hide, not this one.
  client_->ReleaseWindow();
}

void TopLevelWindow::ShowWindow() {
  const bool wasShown = shown();
  show();
  if (!wasShown) {
    SetWindowFunctions(*this, resizable_, minimizable_);
    SetLegacyTitle(*this);
  }
}

void TopLevelWindow::RaiseAndActivate() {
  if (!shown()) return;
  show();  // raises a shown window
  RequestActivation(*this);
}

bool TopLevelWindow::HandleKey(int event) {
  using Key = InputEvent::Key;
  const int key = Fl::event_key();
  if (MenuKey(event, key)) return true;
  if (event == FL_KEYUP) {
    // A push button is pressed when the space bar is released.
    if (!dialog_ || key != ' ') return false;
    ReportKey(Key::kSpace);
    return true;
  }
  const bool shift = Fl::event_state(FL_SHIFT) != 0;
  switch (key) {
    case FL_Enter:
    case FL_KP_Enter:
      ReportKey(Key::kEnter);
      return true;
    case FL_Escape:
      ReportKey(Key::kEscape);
      return true;
    case FL_Tab:
      ReportKey(shift ? Key::kShiftTab : Key::kTab);
      return true;
    default:
      break;
  }
  if (!dialog_) return false;
  if (key == ' ') return true;  // reported on its release
  for (const NavigationKey& k : kNavigationKeys) {
    if (k.fltk == key) {
      ReportKey(k.key);
      return true;
    }
  }
  // A typed character: printable text without Ctrl, Alt or Meta (those are shortcuts).
  const char* text = Fl::event_text();
  const bool printable =
      Fl::event_length() > 0 && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7F;
  if (!printable || Fl::event_state(FL_CTRL | FL_ALT | FL_META) != 0) return false;
  ReportKey(Key::kCharacter, text);
  return true;
}

void TopLevelWindow::LayOut() {
  const int menuHeight = menuBar_ != nullptr ? TheDisplayMetrics().menuHeight : 0;
  if (menuBar_ != nullptr) menuBar_->resize(0, 0, w(), menuHeight);
  client_->resize(0, menuHeight, w(), std::max(0, h() - menuHeight));
  init_sizes();
}

bool TopLevelWindow::MenuKey(int event, int key) {
  const bool alt = key == FL_Alt_L || key == FL_Alt_R;
  if (event != FL_KEYUP) {
    altAlone_ = alt;
  } else if (!alt) {
    return false;
  }
  if (menuBar_ == nullptr || !enabled_) return false;
  const bool f10 = event != FL_KEYUP && key == FL_F + 10 &&
                   Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META) == 0;
  const bool altReleased = event == FL_KEYUP && alt && altAlone_;
  if (!f10 && !altReleased) return false;
  altAlone_ = false;
  menuBar_->SelectFromKeyboard();
  return true;
}

void TopLevelWindow::ReportKey(InputEvent::Key key, const char* text) {
  if (!enabled_) return;
  InputEvent& event = queue_.Push(InputEvent::Kind::kKey, id_);
  event.key = key;
  event.text = text;
}

void TopLevelWindow::resize(int x, int y, int w, int h) {
  const Rect before = CurrentInner(*this);
  Fl_Double_Window::resize(x, y, w, h);
  // A window made smaller than its menu bar (the first size of a main window at a high
  // resolution) leaves FLTK's proportional layout wrong: place the two parts explicitly.
  if (client_ != nullptr) LayOut();
  if (applying_ || !shown()) return;
  const Rect after = CurrentInner(*this);
  const bool sized = after.width != before.width || after.height != before.height;
  const bool moved = after.x != before.x || after.y != before.y;
  if (!sized && !moved) return;
  queue_.Push(sized ? InputEvent::Kind::kResized : InputEvent::Kind::kMoved, id_).frame =
      FrameFromInner(after);
  positionKnown_ = true;
}

int TopLevelWindow::handle(int event) {
  // A disabled window (the owner of an open dialog) takes no input.
  if (!enabled_ && IsInputEvent(event)) return 1;
  return Fl_Double_Window::handle(event);
}

void TopLevelWindow::CloseClicked(Fl_Widget*, void* data) {
  auto* window = static_cast<TopLevelWindow*>(data);
  // FLTK also calls a window's callback for an unused Escape; the model decides about both.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
    window->ReportKey(InputEvent::Key::kEscape);
    return;
  }
  window->Report(InputEvent::Kind::kCloseRequested);
}

void TopLevelWindow::Report(InputEvent::Kind kind) {
  queue_.Push(kind, id_);
}

}  // namespace platform::fltk
