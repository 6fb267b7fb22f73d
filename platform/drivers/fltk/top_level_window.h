// One top-level window of the model (main window or dialog): an FLTK window holding the menu
// bar, the client view and the dialog controls.
//
// A dialog is double-buffered: its controls redraw in layers, which a back buffer hides. The
// main window, a fill and a line of text under its menu bar, draws straight into the X window:
// a paint that changes a few glyphs sends the X server those glyphs and one fill, and no copy.
//
// It reports what the user does to the event queue: the window manager's Close, the keys the
// model handles (Enter, Escape, Tab, Shift+Tab; in a dialog also the space bar on its
// release, the arrow, page, Home and End keys and typed characters), and moves and resizes
// by the user in the model's frame coordinates. It never closes, hides or moves itself. F10,
// and Alt pressed and released alone, select its menu bar.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/driver.h"
#include "platform/drivers/fltk/client_view.h"
#include "platform/drivers/fltk/event_queue.h"
#include "platform/drivers/fltk/menu_bar.h"
#include "platform/drivers/fltk/widget_tooltip.h"

namespace platform::fltk {

class TopLevelWindow : public Fl_Double_Window {
 public:
  TopLevelWindow(const TopLevelSpec& desc, EventQueue& queue);
  ~TopLevelWindow() override;

  WindowHandle Id() const { return id_; }
  MenuBar* Menu() { return menuBar_; }
  // Where dialog controls are placed: the client area's top-left, in window pixels.
  int ClientLeft() const;
  int ClientTop() const;

  void SetTitle(const std::string& title);
  // The tooltip over the client area (empty: none).
  void SetTooltip(const std::string& text) { clientTooltip_->Set(text); }
  void SetModelFrame(const Rect& frame);
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Shows the drawing of the model's latest paint in the client area.
  void Present(const std::vector<DrawOp>& ops);
  // Shows (or raises) the window with its window-manager hints.
  void ShowWindow();
  void RaiseAndActivate();

  // The key event FLTK is handling (FL_KEYBOARD, FL_SHORTCUT or FL_KEYUP): a key of the
  // model's is reported, and a menu key selects the menu bar; both return true. Other keys
  // return false and go on to FLTK.
  bool HandleKey(int event);

  void resize(int x, int y, int w, int h) override;
  // Sends only the changed pixels when a paint is all that changed (ClientView::SetOps).
  void flush() override;
  void hide() override;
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
  bool singleBuffered_;    // draws straight into the X window: FLTK's Fl_Window::flush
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

}  // namespace platform::fltk
