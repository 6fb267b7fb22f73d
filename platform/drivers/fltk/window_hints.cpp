/*
 * Talks to the X server directly about an FLTK window, writing its properties or sending a message
 * on its behalf. Each function does nothing off X11 or while the window has no X id, so calls made
 * before the window is shown are lost and have to be repeated afterwards.
 */
#include "platform/drivers/fltk/window_hints.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>

#include "platform/drivers/fltk/toolkit_quirks.h"
#include "platform/drivers/fltk/utf8_text.h"

namespace platform::fltk {
namespace {

// _MOTIF_WM_HINTS, as window managers read it: five longs.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kFuncResize = 1L << 1;
constexpr long kFuncMove = 1L << 2;
constexpr long kFuncMinimize = 1L << 3;
// Bit 4, the maximize function, is left out on purpose: no window here offers it.
constexpr long kFuncClose = 1L << 5;

}  // namespace

void SetWindowFunctions(const Fl_Window& window, bool resizable, bool minimizable) {
  if (!OnX11()) return;
  const Window xid = fl_xid(&window);
  if (!xid) return;
  long functions = kFuncMove | kFuncClose;
  if (resizable) functions |= kFuncResize;
  if (minimizable) functions |= kFuncMinimize;
  // Xlib takes format 32 data as an array of long, even where a long has 64 bits. Only the
  // functions field is flagged as valid, so the zeros after it are ignored.
  long hints[5] = {kHintsFunctions, functions, 0, 0, 0};
  const Atom atom = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(fl_display, xid, atom, atom, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(hints), 5);
}

void SetLegacyTitle(const Fl_Window& window) {
  if (!OnX11()) return;
  const Window xid = fl_xid(&window);
  const char* label = window.label();
  if (!xid || label == nullptr) return;
  const std::string title = ValidUtf8(label);
  // Equal strings mean the label was already valid UTF-8, and FLTK's own properties can stay.
  if (title != label) {
    // FLTK copied the label's bytes into the UTF-8 properties as they are.
    const Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(title.c_str());
    const auto length = static_cast<int>(title.size());
    for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
      XChangeProperty(fl_display, xid, XInternAtom(fl_display, name, False), utf8, 8,
                      PropModeReplace, bytes, length);
    }
  }
  char* list[] = {const_cast<char*>(title.c_str())};
  XTextProperty property{};
  // XStdICCTextStyle: STRING when every character is in Latin-1, COMPOUND_TEXT otherwise.
  if (Xutf8TextListToTextProperty(fl_display, list, 1, XStdICCTextStyle, &property) < Success) {
    return;
  }
  XSetWMName(fl_display, xid, &property);
  XSetWMIconName(fl_display, xid, &property);
  XFree(property.value);
}

void RequestActivation(const Fl_Window& window) {
  if (!OnX11()) return;
  const Window xid = fl_xid(&window);
  if (!xid) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // source: an application
  event.xclient.data.l[1] = CurrentTime;
  // Sent to the root window, where the window manager listens; the window to activate is named
  // inside the event.
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(fl_display);
}

}  // namespace platform::fltk
