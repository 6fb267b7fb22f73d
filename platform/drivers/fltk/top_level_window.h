// One top-level window of the model (main window or dialog): an FLTK window holding the menu
// bar, the client view and the dialog controls.
//
// A dialog is an Fl_Double_Window: its controls redraw in layers, which a back buffer hides.
// The main window, a fill and a line of text under its menu bar, is a plain Fl_Window: a
// paint that changes a few glyphs damages those glyphs' cells (ClientView::SetOps), and FLTK
// draws them under the clip of that damage straight into the X window, with no copy.
//
// It reports what the user does to the event queue: the window manager's Close, the keys the
// model handles (Enter, Escape, Tab, Shift+Tab; in a dialog also the space bar on its
// release, the arrow, page, Home and End keys and typed characters), and moves and resizes
// by the user in the model's frame coordinates. It never closes, hides or moves itself. F10,
// and Alt pressed and released alone, select its menu bar.
#pragma once

#include <FL/Fl_Window.H>

#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/driver.h"
#include "platform/drivers/fltk/event_queue.h"
#include "platform/drivers/fltk/menu_bar.h"

namespace platform::fltk {

// What the driver asks of a top-level, whichever FLTK window class it is.
class TopLevelWindow {
 public:
  // A plain Fl_Window for the main window, an Fl_Double_Window for a dialog.
  static std::unique_ptr<TopLevelWindow> Make(const TopLevelDesc& desc, EventQueue& queue);
  virtual ~TopLevelWindow() = default;

  // The FLTK window itself: its controls are added to it, it is hidden and focused.
  virtual Fl_Window& Window() = 0;
  virtual WindowHandle Id() const = 0;
  virtual MenuBar* Menu() = 0;
  // Where dialog controls are placed: the client area's top-left, in window pixels.
  virtual int ClientLeft() const = 0;
  virtual int ClientTop() const = 0;

  virtual void SetTitle(const std::string& title) = 0;
  // The tooltip over the client area (empty: none).
  virtual void SetTooltip(const std::string& text) = 0;
  virtual void SetModelFrame(const Rect& frame) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Shows the drawing of the model's latest paint in the client area.
  virtual void Present(const std::vector<DrawOp>& ops) = 0;
  // Shows (or raises) the window with its window-manager hints.
  virtual void ShowWindow() = 0;
  virtual void RaiseAndActivate() = 0;

  // The key event FLTK is handling (FL_KEYBOARD, FL_SHORTCUT or FL_KEYUP): a key of the
  // model's is reported, and a menu key selects the menu bar; both return true. Other keys
  // return false and go on to FLTK.
  virtual bool HandleKey(int event) = 0;
};

// The top-level whose FLTK window is `window`, or null.
TopLevelWindow* TopLevelOf(Fl_Window* window);

}  // namespace platform::fltk
