#include "platform/drivers/fltk/top_level_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <algorithm>
#include <type_traits>
#include <utility>

#include "platform/drivers/fltk/client_view.h"
#include "platform/drivers/fltk/direct_cells.h"
#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/geometry.h"
#include "platform/drivers/fltk/rgba_image.h"
#include "platform/drivers/fltk/toolkit_quirks.h"
#include "platform/drivers/fltk/widget_tooltip.h"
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

// The top-level over the FLTK window class `Base`.
template <class Base>
class TopLevelOn final : public Base, public TopLevelWindow {
 public:
  TopLevelOn(const TopLevelDesc& desc, EventQueue& queue);

  Fl_Window& Window() override { return *this; }
  WindowHandle Id() const override { return id_; }
  MenuBar* Menu() override { return menuBar_; }
  int ClientLeft() const override { return client_->x(); }
  int ClientTop() const override { return client_->y(); }
  void SetTitle(const std::string& title) override;
  void SetTooltip(const std::string& text) override { clientTooltip_->Set(text); }
  void SetModelFrame(const Rect& frame) override;
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void Present(const std::vector<DrawOp>& ops) override;
  void ShowWindow() override;
  void RaiseAndActivate() override;
  bool HandleKey(int event) override;

  void resize(int x, int y, int w, int h) override;
  int handle(int event) override;

 private:
  static void CloseClicked(Fl_Widget* widget, void* data);
  // Puts the menu bar across the top and the client view below it, at the window's size.
  void LayOut();
  void Report(InputEvent::Kind kind);
  void ReportKey(InputEvent::Key key, const char* text = "");
  bool MenuKey(int event, int key);

  WindowHandle id_;
  EventQueue& queue_;
  bool resizable_;
  bool minimizable_;
  bool dialog_;
  bool altAlone_ = false;  // Alt is down and no other key was pressed since
  bool enabled_ = true;
  // False for a window placed by the window manager until its real position was reported:
  // until then the model's x and y are guesses and only the size is applied.
  bool positionKnown_;
  bool applying_ = false;  // inside a resize the model asked for
  std::string title_;
  MenuBar* menuBar_ = nullptr;
  ClientView* client_ = nullptr;
  std::unique_ptr<WidgetTooltip> clientTooltip_;
};

}  // namespace

template <class Base>
TopLevelOn<Base>::TopLevelOn(const TopLevelDesc& desc, EventQueue& queue)
    : Base(InnerFromFrame(desc.frame).width, InnerFromFrame(desc.frame).height),
      id_(desc.id),
      queue_(queue),
      resizable_(desc.resizable),
      minimizable_(desc.minimizable),
      dialog_(desc.kind == TopLevelKind::kDialog),
      positionKnown_(!desc.placeByWindowManager),
      title_(desc.title) {
  const Rect inner = InnerFromFrame(desc.frame);
  if (!desc.placeByWindowManager) this->position(inner.x, inner.y);
  this->label(title_.c_str());
  this->xclass("zonalume");  // FLTK capitalises the class: WM_CLASS "zonalume", "Zonalume"
  // The full-colour sizes when there are any (_NET_WM_ICON then holds each), else the 32 x 32.
  // The window keeps copies of the images it is given, so these go at the end of the block.
  {
    const std::vector<std::unique_ptr<Fl_RGB_Image>> iconSizes = MakeSizeIconImages(desc.iconSizes);
    if (!iconSizes.empty()) {
      std::vector<const Fl_RGB_Image*> sizes;
      for (const auto& image : iconSizes) sizes.push_back(image.get());
      this->icons(sizes.data(), static_cast<int>(sizes.size()));
    } else if (const std::unique_ptr<Fl_RGB_Image> image = MakeIconImage(desc.iconRgba)) {
      this->icon(image.get());
    }
  }
  this->callback(&TopLevelOn::CloseClicked, this);

  const int menuHeight = desc.menuBar.empty() ? 0 : TheDisplayMetrics().menuHeight;
  this->begin();
  const bool isMain = desc.kind == TopLevelKind::kMain;
  client_ = new ClientView(0, menuHeight, inner.width, std::max(0, inner.height - menuHeight),
                           isMain ? FL_WHITE : FL_BACKGROUND_COLOR);
  clientTooltip_ = std::make_unique<WidgetTooltip>(*client_);
  client_->OnPointer([this](bool inside) {
    queue_.Push(inside ? InputEvent::Kind::kPointerEntered : InputEvent::Kind::kPointerLeft, id_);
  });
  if constexpr (std::is_same_v<Base, DirectCellsWindow<Fl_Window>>) this->DrawCellsOf(client_);
  if (menuHeight > 0) {
    menuBar_ = new MenuBar(0, 0, inner.width, menuHeight, desc.menuBar, [this](unsigned commandId) {
      queue_.Push(InputEvent::Kind::kMenuCommand, id_).commandId = commandId;
    });
  }
  this->end();
  if (!dialog_) {
    // The menu bar and the client view cover the whole window: drawing its background first
    // would only show for an instant under them.
    this->box(FL_NO_BOX);
  }
  if (desc.resizable) {
    this->resizable(client_);
    this->size_range(1, 1 + menuHeight);
  }
  if (desc.kind == TopLevelKind::kDialog) this->set_modal();
}

template <class Base>
void TopLevelOn<Base>::SetTitle(const std::string& title) {
  // A new title is a new place: its paint is drawn whole, not as a change of the last one.
  if (title != title_) client_->redraw();
  title_ = title;
  this->label(title_.c_str());
  if (this->shown()) SetLegacyTitle(*this);
}

template <class Base>
void TopLevelOn<Base>::SetModelFrame(const Rect& frame) {
  Rect inner = InnerFromFrame(frame);
  if (!positionKnown_) {
    inner.x = this->x();
    inner.y = this->y();
  }
  applying_ = true;
  resize(inner.x, inner.y, inner.width, inner.height);
  applying_ = false;
}

template <class Base>
void TopLevelOn<Base>::Present(const std::vector<DrawOp>& ops) {
  client_->SetOps(ops);
  // Dialog controls lie over the client view: redraw them too, or the view paints over them.
  const int ownChildren = menuBar_ != nullptr ? 2 : 1;
  if (this->children() > ownChildren) this->redraw();
}

template <class Base>
void TopLevelOn<Base>::ShowWindow() {
  const bool wasShown = this->shown();
  this->show();
  if (!wasShown) {
    SetWindowFunctions(*this, resizable_, minimizable_);
    SetLegacyTitle(*this);
  }
}

template <class Base>
void TopLevelOn<Base>::RaiseAndActivate() {
  if (!this->shown()) return;
  this->show();  // raises a shown window
  RequestActivation(*this);
}

template <class Base>
bool TopLevelOn<Base>::HandleKey(int event) {
  using Key = InputEvent::Key;
  const int key = Fl::event_key();
  if (MenuKey(event, key)) return true;
  // Alt+F4 asks to close the window, as the system's key does on Windows. On X11 the window
  // manager takes it first; a Wayland compositor that binds nothing to it (Weston) passes it on,
  // and the window would have no way to be closed from the keyboard there. A disabled window
  // (the owner of an open dialog) takes no input, that key included.
  if (event != FL_KEYUP && key == FL_F + 4 && Fl::event_state(FL_ALT) != 0 && !OnX11()) {
    if (enabled_) Report(InputEvent::Kind::kCloseRequested);
    return true;
  }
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

template <class Base>
void TopLevelOn<Base>::LayOut() {
  const int menuHeight = menuBar_ != nullptr ? TheDisplayMetrics().menuHeight : 0;
  if (menuBar_ != nullptr) menuBar_->resize(0, 0, this->w(), menuHeight);
  client_->resize(0, menuHeight, this->w(), std::max(0, this->h() - menuHeight));
  this->init_sizes();
}

template <class Base>
bool TopLevelOn<Base>::MenuKey(int event, int key) {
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

template <class Base>
void TopLevelOn<Base>::ReportKey(InputEvent::Key key, const char* text) {
  if (!enabled_) return;
  InputEvent& event = queue_.Push(InputEvent::Kind::kKey, id_);
  event.key = key;
  event.text = text;
}

template <class Base>
void TopLevelOn<Base>::resize(int x, int y, int w, int h) {
  const Rect before = CurrentInner(*this);
  Base::resize(x, y, w, h);
  // A window made smaller than its menu bar (the first size of a main window at a high
  // resolution) leaves FLTK's proportional layout wrong: place the two parts explicitly.
  if (client_ != nullptr) LayOut();
  if (applying_ || !this->shown()) return;
  const Rect after = CurrentInner(*this);
  const bool sized = after.width != before.width || after.height != before.height;
  const bool moved = after.x != before.x || after.y != before.y;
  if (!sized && !moved) return;
  queue_.Push(sized ? InputEvent::Kind::kResized : InputEvent::Kind::kMoved, id_).frame =
      FrameFromInner(after);
  positionKnown_ = true;
}

template <class Base>
int TopLevelOn<Base>::handle(int event) {
  // A disabled window (the owner of an open dialog) takes no input.
  if (!enabled_ && IsInputEvent(event)) return 1;
  return Base::handle(event);
}

template <class Base>
void TopLevelOn<Base>::CloseClicked(Fl_Widget*, void* data) {
  auto* window = static_cast<TopLevelOn*>(data);
  // FLTK also calls a window's callback for an unused Escape; the model decides about both.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
    window->ReportKey(InputEvent::Key::kEscape);
    return;
  }
  window->Report(InputEvent::Kind::kCloseRequested);
}

template <class Base>
void TopLevelOn<Base>::Report(InputEvent::Kind kind) {
  queue_.Push(kind, id_);
}

std::unique_ptr<TopLevelWindow> TopLevelWindow::Make(const TopLevelDesc& desc, EventQueue& queue) {
  if (desc.kind == TopLevelKind::kDialog) {
    return std::make_unique<TopLevelOn<Fl_Double_Window>>(desc, queue);
  }
  if constexpr (kDirectCells) {
    return std::make_unique<TopLevelOn<DirectCellsWindow<Fl_Window>>>(desc, queue);
  } else {
    return std::make_unique<TopLevelOn<Fl_Window>>(desc, queue);
  }
}

TopLevelWindow* TopLevelOf(Fl_Window* window) {
  return dynamic_cast<TopLevelWindow*>(window);
}

}  // namespace platform::fltk
