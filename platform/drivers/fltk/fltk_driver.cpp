// The FLTK driver: keeps the model's top-level windows and controls as FLTK widgets, and
// turns what the user does into InputEvents for Wait.
#include "platform/drivers/fltk/fltk_driver.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "base/mnemonic.h"
#include "base/standard_fds.h"
#include "platform/drivers/fltk/controls.h"
#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/event_queue.h"
#include "platform/drivers/fltk/help_process.h"
#include "platform/drivers/fltk/menu_bar.h"
#include "platform/drivers/fltk/message_box.h"
#include "platform/drivers/fltk/script_text.h"
#include "platform/drivers/fltk/start_up_memory.h"
#include "platform/drivers/fltk/system_font.h"
#include "platform/drivers/fltk/toolkit_quirks.h"
#include "platform/drivers/fltk/top_level_window.h"
#include "platform/drivers/fltk/wall_clock_timer.h"
#include "platform/drivers/fltk/window_hints.h"

namespace platform {
namespace {

using fltk::EventQueue;
using fltk::MessageBoxWindow;
using fltk::TopLevelWindow;
using fltk::WallClockNow;

// What FLTK takes as "no timeout".
constexpr double kForever = 1e20;

// Keys the model handles reach it before any FLTK widget sees them: FLTK would otherwise close
// a window on Escape, move the focus on Tab and the arrow keys, let a focused button take the
// space bar and a list its keys. An open menu (which grabs the input) keeps its keys.
int DispatchEvent(int event, Fl_Window* window) {
  const bool keyEvent = event == FL_KEYBOARD || event == FL_SHORTCUT || event == FL_KEYUP;
  if (keyEvent && Fl::grab() == nullptr) {
    Fl_Window* target = Fl::modal() ? Fl::modal() : window;
    if (auto* box = dynamic_cast<MessageBoxWindow*>(target)) {
      if (event != FL_KEYUP && box->HandleKey(Fl::event_key())) return 1;
    } else if (TopLevelWindow* top = fltk::TopLevelOf(target)) {
      if (top->HandleKey(event)) return 1;
    }
  }
  return Fl::handle_(event, window);
}

class FltkDriver final : public Driver {
 public:
  FltkDriver() {
    Fl_Window::default_xclass("zonalume");  // WM_CLASS "zonalume", "Zonalume"
    Fl::visible_focus(1);
    // Scroll bars (the list box's, the help view's) scale with the resolution as the font does.
    constexpr int kScrollbar96 = 16;  // the toolkit's Fl::scrollbar_size() at 96 dpi
    Fl::scrollbar_size(fltk::ScaledPixels(kScrollbar96));
    Fl::event_dispatch(&DispatchEvent);
    timer_.OnWakeup([this] { PumpBehindMenu(); });
  }

  ~FltkDriver() override {
    Fl::event_dispatch(nullptr);
    messageBoxes_.clear();
    controls_.clear();
    windows_.clear();
    Fl::flush();
    open_ = false;
  }

  static bool open_;

  Metrics SystemMetrics() const override { return fltk::TheDisplayMetrics(); }
  int LabelWidth(ControlKind kind, const std::string& text) override {
    return fltk::ControlWidthFor(kind, base::ShownLabel(text));
  }

  TimePoint Now() override { return WallClockNow(); }

  std::vector<InputEvent> Wait(TimePoint deadline) override {
    const bool armed = timer_.Arm(deadline);
    for (;;) {
      if (!queue_.Empty()) return queue_.Drain();
      const TimePoint now = WallClockNow();
      if (now >= deadline) return {};
      if (armed) {
        // Any X event ends Fl::wait; only input, the timer or a change of the clock ends
        // this wait. After the timer the model reads the clock: a wake-up before the second
        // (or one that only says the clock was set) makes it wait again from the new time.
        Fl::wait(kForever);
        if (timer_.TakeWakeup()) return queue_.Drain();
      } else {
        const std::chrono::duration<double> remaining = deadline - now;
        Fl::wait(remaining.count());
      }
    }
  }

  void SetModalPump(ModalPump pump) override { pump_ = pump; }

  void CreateTopLevel(const TopLevelDesc& desc) override {
    DestroyTopLevel(desc.id);
    windows_[desc.id] = TopLevelWindow::Make(desc, queue_);
  }

  void DestroyTopLevel(WindowHandle window) override {
    for (auto it = controls_.begin(); it != controls_.end();) {
      it = it->second.window == window ? controls_.erase(it) : std::next(it);
    }
    windows_.erase(window);
    messageBoxes_.erase(window);
  }

  void ShowTopLevel(WindowHandle window, bool visible) override {
    if (TopLevelWindow* top = Find(window)) {
      if (visible) {
        top->ShowWindow();
      } else {
        top->Window().hide();
      }
    } else if (auto it = messageBoxes_.find(window); it != messageBoxes_.end() && !visible) {
      it->second->hide();
    }
  }

  void SetTitle(WindowHandle window, const std::string& title) override {
    if (TopLevelWindow* top = Find(window)) top->SetTitle(title);
  }

  void SetTooltip(WindowHandle window, const std::string& text) override {
    if (TopLevelWindow* top = Find(window)) top->SetTooltip(text);
  }

  void SetGeometry(WindowHandle window, const Rect& frame, const Rect& /*client*/) override {
    if (TopLevelWindow* top = Find(window)) top->SetModelFrame(frame);
  }

  void RaiseAndActivate(WindowHandle window) override {
    if (TopLevelWindow* top = Find(window)) top->RaiseAndActivate();
  }

  void SetEnabled(WindowHandle id, bool enabled) override {
    if (TopLevelWindow* top = Find(id)) {
      top->SetEnabled(enabled);
    } else if (auto it = controls_.find(id); it != controls_.end()) {
      if (enabled) {
        it->second.widget->activate();
      } else {
        it->second.widget->deactivate();
      }
    }
  }

  void SetMenuCheck(WindowHandle window, unsigned commandId, bool checked) override {
    TopLevelWindow* top = Find(window);
    if (top != nullptr && top->Menu() != nullptr) top->Menu()->SetCheck(commandId, checked);
  }

  void CreateControl(WindowHandle window, const ControlDesc& desc) override {
    TopLevelWindow* top = Find(window);
    if (top == nullptr) return;
    if (auto old = controls_.find(desc.id); old != controls_.end()) {
      Fl_Widget* widget = old->second.widget;
      if (widget->parent()) widget->parent()->remove(widget);
      delete widget;
      controls_.erase(old);
    }
    const fltk::ControlOwner owner{&queue_, window, desc.id};
    const int x = top->ClientLeft() + desc.rect.x;
    const int y = top->ClientTop() + desc.rect.y;
    Fl_Widget* widget = nullptr;
    switch (desc.kind) {
      case ControlKind::kPushButton:
      case ControlKind::kDefaultPushButton:
        widget = new fltk::PushButton(desc, x, y, owner);
        break;
      case ControlKind::kStaticCenter:
      case ControlKind::kStaticLeft:
        widget = new fltk::StaticText(desc, x, y);
        break;
      case ControlKind::kIcon:
        widget = new fltk::IconControl(desc, x, y);
        break;
      case ControlKind::kListBox:
        widget = new fltk::ListBox(desc, x, y, owner);
        break;
    }
    if (widget == nullptr) return;
    top->Window().add(widget);  // the window deletes its children
    widget->redraw();
    controls_[desc.id] = ControlEntry{window, widget};
  }

  void SetListItems(WindowHandle control, const std::vector<std::string>& items,
                    int selected) override {
    auto it = controls_.find(control);
    if (it == controls_.end()) return;
    if (auto* list = dynamic_cast<fltk::ListBox*>(it->second.widget)) {
      list->SetItems(items, selected);
    }
  }

  void ShowListItem(WindowHandle control, int index) override {
    auto it = controls_.find(control);
    if (it == controls_.end()) return;
    if (auto* list = dynamic_cast<fltk::ListBox*>(it->second.widget)) list->ShowItem(index);
  }

  void SetFocus(WindowHandle window, WindowHandle control) override {
    TopLevelWindow* top = Find(window);
    if (top == nullptr) return;
    auto it = controls_.find(control);
    if (it != controls_.end() && it->second.window == window) {
      // Fl::focus() tells only the widget losing the focus; the one gaining it has to be
      // redrawn too, or its focus box appears only at the window's next full redraw.
      Fl::focus(it->second.widget);
      it->second.widget->redraw();
    } else {
      Fl::focus(&top->Window());
    }
  }

  void PresentClient(WindowHandle window, const std::vector<DrawOp>& ops) override {
    TopLevelWindow* top = Find(window);
    if (top == nullptr) return;
    top->Present(ops);
    if (!startUpOver_ && top->Window().shown()) StartUpOver();
  }

  void ShowMessageBox(const TopLevelDesc& desc, const std::string& text,
                      MessageBoxIcon icon) override {
    messageBoxes_.erase(desc.id);
    TopLevelWindow* top = Find(desc.owner);
    Fl_Window* owner = top != nullptr ? &top->Window() : nullptr;
    auto box = std::make_unique<MessageBoxWindow>(desc, text, icon, owner, queue_);
    box->show();
    fltk::SetLegacyTitle(*box);
    fltk::RequestActivation(*box);
    messageBoxes_[desc.id] = std::move(box);
  }

  void Beep() override { fl_beep(FL_BEEP_DEFAULT); }

  bool ShowHelp(const HelpRequest& request) override { return help_.Show(request); }

  void CloseHelp(const std::string& /*requested*/) override { help_.Quit(); }

 private:
  // The timer woke while a menu runs FLTK's loop inside Wait: nothing returns to the model
  // until the menu closes, so the model delivers what is due now and gives the next deadline.
  // (Without an armed timer the clock waits for the menu to close.)
  void PumpBehindMenu() {
    // Menus are tracked only from the events Wait handles, so this runs inside Wait.
    if (pump_ == nullptr || !fltk::MenuBar::Tracking()) return;
    timer_.TakeWakeup();
    timer_.Arm(pump_());
  }

  struct ControlEntry {
    WindowHandle window = 0;
    Fl_Widget* widget = nullptr;  // owned by the window
  };

  // The start-up ends with the first paint of a shown window: the font is chosen and its
  // glyphs measured, the files read, the window made. What it freed goes back to the system
  // here, once, and not at whatever wait comes next (a dialog's, a menu's).
  void StartUpOver() {
    startUpOver_ = true;
    fltk::ReturnStartUpMemory();
  }

  TopLevelWindow* Find(WindowHandle window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
  }

  EventQueue queue_;
  fltk::WallClockTimer timer_;
  ModalPump pump_ = nullptr;
  std::map<WindowHandle, ControlEntry> controls_;
  std::map<WindowHandle, std::unique_ptr<TopLevelWindow>> windows_;
  bool startUpOver_ = false;
  std::map<WindowHandle, std::unique_ptr<MessageBoxWindow>> messageBoxes_;
  fltk::HelpProcess help_;  // ended (at most a second after its quit request) with the driver
};

bool FltkDriver::open_ = false;

}  // namespace

std::unique_ptr<Driver> OpenFltkDriver(std::string* error) {
  auto fail = [error](const char* text) -> std::unique_ptr<Driver> {
    if (error != nullptr) *error = text;
    return nullptr;
  };
  if (FltkDriver::open_) return fail("zonalume: the display driver is already open");
  base::OpenMissingStandardFds();  // before the X connection takes a free descriptor
  fltk::PresetToolkitOptions();    // before anything of the toolkit reads an option
  fltk::InitFontconfig();
  if (!fltk::OpenToolkitDisplay("zonalume")) {
    return fail("zonalume: cannot open the display (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  // The text layer and the Latin primary face before any font is opened: the system font's
  // size is measured in the face the toolkit then draws with.
  fltk::UseScriptText();
  fltk::TheDisplayMetrics();
  fltk::TheSystemFont();
  FltkDriver::open_ = true;
  return std::make_unique<FltkDriver>();
}

}  // namespace platform
