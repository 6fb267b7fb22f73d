// A message box: a small modal window with an exclamation icon (when asked for one), the
// text and an OK button, sized to its text and centred on its owner (or on the screen). The
// text stays on one line when that fits in three quarters of the screen's width, and is
// broken at spaces otherwise. Its window icon is the one the model gives (the program's).
//
// OK, Enter, Escape and the window manager's Close dismiss it: it hides itself and reports
// kMessageBoxDismissed once. The driver owns it until the model destroys it.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <memory>

#include <string>

#include "platform/drivers/driver.h"
#include "platform/drivers/fltk/event_queue.h"

namespace platform::fltk {

class MessageBoxWindow : public Fl_Double_Window {
 public:
  // `owner` is the owner's FLTK window, or null.
  MessageBoxWindow(const TopLevelDesc& desc, const std::string& text, MessageBoxIcon icon,
                   Fl_Window* owner, EventQueue& queue);

  WindowHandle Id() const { return id_; }
  void Dismiss();
  // Enter and Escape dismiss; every other key is swallowed. Returns true for keys it used.
  bool HandleKey(int key);

 private:
  static void Closed(Fl_Widget* widget, void* data);

  WindowHandle id_;
  EventQueue& queue_;
  bool dismissed_ = false;
  std::string title_;
  std::string text_;
  std::unique_ptr<Fl_RGB_Image> icon_;
};

}  // namespace platform::fltk
