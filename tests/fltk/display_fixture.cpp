/*
 * Opens the driver on the X display for each test and lets the test act on its windows and read
 * back their state from the X server. A test sends input, then PumpUntil or Settle runs the
 * driver's Wait and appends the results to events_, from which TakeEvent removes them by kind.
 * Input takes two ways: the Send helpers address a made-up event to one window, while the Fake
 * helpers queue XTest input that the server routes itself. Both use the toolkit's own connection,
 * fl_display, so a round trip on it also covers the requests made here. X errors gather in one
 * list for the process, which SetUp empties and TearDown turns into failures.
 */
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/fltk_driver.h"
#include "platform/drivers/fltk/message_box.h"
#include "platform/drivers/fltk/text_module_loader.h"
#include "platform/drivers/fltk/top_level_window.h"

namespace platform::fltk::testing {
namespace {

using std::chrono::milliseconds;

// Returns an empty string when the property is missing or has another type than the one asked for.
// The length of 4096 is in units of 32 bits, so at most 16384 bytes are read and a longer value is
// cut.
std::string ReadStringProperty(Window xid, const char* name, Atom type) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(fl_display, name, False);
  if (XGetWindowProperty(fl_display, xid, property, 0, 4096, False, type, &actualType, &format,
                         &count, &rest, &data) != Success ||
      data == nullptr) {
    return {};
  }
  std::string value(reinterpret_cast<char*>(data), count);
  XFree(data);
  return value;
}

// X event times, increasing; `gap` ms after the last one (FLTK counts a second click within a
// second as a double click).
Time NextEventTime(Time gap = 50) {
  // The clock is shared by every window and test in the process and never goes back. It starts at
  // 1000, so a first call with the default gap gives 1050.
  static Time time = 1000;
  time += gap;
  return time;
}

// X errors the tests' own connection (the driver's) received; X reports them asynchronously,
// so the handler keeps them for the test's end. Errors of other connections (a test's own
// window manager) are theirs.
std::mutex errorsMutex;
std::vector<std::string> xErrors;

// Takes the place of Xlib's default handler, which would end the process, so a test can go on and
// report the error later. An entry reads like "BadMatch (invalid parameter attributes) in request
// 42 (X_SetInputFocus)".
int RecordXError(Display* display, XErrorEvent* event) {
  if (display != fl_display) return 0;
  char text[256] = {};
  XGetErrorText(display, event->error_code, text, sizeof text);
  char request[64] = {};
  XGetErrorDatabaseText(display, "XRequest", std::to_string(event->request_code).c_str(), "?",
                        request, sizeof request);
  const std::lock_guard lock(errorsMutex);
  xErrors.push_back(std::string(text) + " in request " + std::to_string(event->request_code) +
                    " (" + request + ")");
  return 0;
}

// The null and zero id tests come first so that the server is asked only about a window that has
// an id. IsViewable also needs every ancestor mapped, so a window inside a frame that is not yet
// mapped does not count.
bool Viewable(const Fl_Window* window) {
  XWindowAttributes attributes{};
  return window != nullptr && fl_xid(window) != 0 &&
         XGetWindowAttributes(fl_display, fl_xid(window), &attributes) &&
         attributes.map_state == IsViewable;
}

// Polls the X server (no toolkit events are handled) until `done` holds or the bound passes.
bool PollServer(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + milliseconds(kSettleTimeoutMs);
  // The condition is tested before the clock, so one that already holds succeeds without a sleep.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return true;
}

}  // namespace

void DisplayTest::SetUp() {
  SetTextModulePath(ZL_TEST_TEXT_MODULE);  // the tests run from a directory of their own
  std::string error;
  driver_ = OpenFltkDriver(&error);
  // make test always provides a display: no display here is a broken set-up, not a skip.
  ASSERT_NE(driver_, nullptr) << error;
  // A round trip and an emptied list mean that errors of requests sent up to here, or left by an
  // earlier test, are not charged to this one.
  TakeXErrors();
  XSetErrorHandler(RecordXError);
}

void DisplayTest::TearDown() {
  XSync(fl_display, False);
  // Errors are collected while the driver is still open. ADD_FAILURE does not return, so each
  // error is listed and the driver is still closed below.
  for (const std::string& e : TakeXErrors()) ADD_FAILURE() << "X error: " << e;
  driver_.reset();
  // Gives FLTK one more turn of at most 10 ms after the driver is gone; this is also when it
  // deletes widgets queued with Fl::delete_widget.
  Fl::wait(0.01);
}

std::vector<std::string> TakeXErrors() {
  // The round trip brings in the errors of all requests sent so far. It has to come before the
  // lock: the handler runs inside XSync on this thread and takes the same mutex, which would
  // deadlock.
  if (fl_display != nullptr) XSync(fl_display, False);
  const std::lock_guard lock(errorsMutex);
  return std::exchange(xErrors, {});
}

// Tests `done` before the time, so a zero timeout still succeeds when the condition already holds.
// The events of a batch are stored before the next test, which lets `done` search events_.
bool DisplayTest::PumpUntil(const std::function<bool()>& done, milliseconds timeout) {
  const auto end = driver_->Now() + timeout;
  while (!done()) {
    const auto now = driver_->Now();
    if (now >= end) return false;
    // Waits in slices of at most 20 ms because some conditions, such as pixels or a window
    // property, can change without a driver event. With 50 ms left the slices are 20, 20 and 10.
    auto batch = driver_->Wait(std::min(end, now + milliseconds(20)));
    events_.insert(events_.end(), batch.begin(), batch.end());
  }
  return true;
}

void DisplayTest::Settle() {
  // Three rounds: the events, the drawing they cause, and the events that drawing causes.
  for (int round = 0; round < 3; ++round) {
    XSync(fl_display, False);
    Fl::check();
    // A deadline of now collects what the driver already has without waiting for more.
    auto batch = driver_->Wait(driver_->Now());
    events_.insert(events_.end(), batch.begin(), batch.end());
  }
}

bool DisplayTest::TakeEvent(InputEvent::Kind kind, InputEvent* out, milliseconds timeout) {
  auto find = [&] {
    for (auto it = events_.begin(); it != events_.end(); ++it) {
      if (it->kind == kind) return it;
    }
    return events_.end();
  };
  // An event kept from earlier satisfies this at once, before any pumping.
  if (!PumpUntil([&] { return find() != events_.end(); }, timeout)) return false;
  // Searched again because PumpUntil appends to events_, which can move the vector's storage and
  // invalidate earlier iterators. Only the first match is removed; later ones of the same kind
  // stay for further calls.
  auto it = find();
  if (out != nullptr) *out = *it;
  events_.erase(it);
  return true;
}

Fl_Window* DisplayTest::WindowFor(WindowHandle id) {
  // Walks FLTK's list of shown windows, so one that is hidden is not found. Windows of other
  // classes fail both casts and are skipped.
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    if (auto* top = dynamic_cast<TopLevelWindow*>(w); top && top->Id() == id) return w;
    if (auto* box = dynamic_cast<MessageBoxWindow*>(w); box && box->Id() == id) return w;
  }
  return nullptr;
}

Fl_Window* DisplayTest::ShowAndMap(WindowHandle id) {
  driver_->ShowTopLevel(id, true);
  Fl_Window* window = nullptr;
  if (!PumpUntil([&] { return (window = WindowFor(id)) != nullptr; })) return nullptr;
  // Looked up again because WaitFramed pumps events, and handling them may take the window off
  // FLTK's list of shown windows.
  return WaitFramed(window) ? WindowFor(id) : nullptr;
}

bool DisplayTest::WaitFramed(const Fl_Window* window) {
  // openbox sets _NET_FRAME_EXTENTS once it has framed the window.
  const Atom extents = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
  // Needs both signs, a viewable window and the property, since either can come first. Only the
  // property's presence counts, not the extents in it.
  auto framed = [&] {
    if (!Viewable(window)) return false;
    int count = 0;
    Atom* properties = XListProperties(fl_display, fl_xid(window), &count);
    const bool found = properties != nullptr &&
                       std::find(properties, properties + count, extents) != properties + count;
    if (properties != nullptr) XFree(properties);
    return found;
  };
  if (!PumpUntil(framed)) return false;
  // Handles the events that mapping and framing caused, so that the first drawing is done before
  // the test goes on.
  Settle();
  return true;
}

const Metrics& DisplayMetrics() {
  return TheDisplayMetrics();
}

TopLevelDesc MainWindowDesc(WindowHandle id, const std::string& title, const Rect& frame) {
  TopLevelDesc desc;
  desc.id = id;
  desc.kind = TopLevelKind::kMain;
  desc.title = title;
  desc.frame = frame;
  desc.resizable = true;
  desc.minimizable = true;
  return desc;
}

Fl_Menu_Bar* MenuBarOf(const Fl_Window* window) {
  for (int i = 0; i < window->children(); ++i) {
    if (auto* bar = dynamic_cast<Fl_Menu_Bar*>(window->child(i))) return bar;
  }
  return nullptr;
}

std::string WindowName(const Fl_Window* window) {
  const Window xid = fl_xid(window);
  std::string name =
      ReadStringProperty(xid, "_NET_WM_NAME", XInternAtom(fl_display, "UTF8_STRING", False));
  // Any type is accepted here because WM_NAME can be STRING or another text type. The bytes come
  // back as stored, with no conversion, and an empty _NET_WM_NAME leads here just as a missing one
  // does.
  if (name.empty()) name = ReadStringProperty(xid, "WM_NAME", AnyPropertyType);
  return name;
}

std::string Utf8Property(const Fl_Window* window, const char* name) {
  return ReadStringProperty(fl_xid(window), name, XInternAtom(fl_display, "UTF8_STRING", False));
}

std::string WindowClass(const Fl_Window* window) {
  XClassHint hint{};
  // A window without WM_CLASS gives an empty string, while one with only a missing half still
  // gives the dot.
  if (!XGetClassHint(fl_display, fl_xid(window), &hint)) return {};
  std::string value = std::string(hint.res_name ? hint.res_name : "") + "." +
                      (hint.res_class ? hint.res_class : "");
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return value;
}

std::vector<std::pair<long, long>> IconPropertySizes(const Fl_Window* window) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(fl_display, "_NET_WM_ICON", False);
  std::vector<std::pair<long, long>> sizes;
  if (XGetWindowProperty(fl_display, fl_xid(window), property, 0, 1 << 20, False, XA_CARDINAL,
                         &actualType, &format, &count, &rest, &data) != Success ||
      data == nullptr) {
    return sizes;
  }
  // Xlib hands out data of format 32 as an array of long, even where a long has 64 bits, so the
  // values are read as longs and not as 32-bit integers.
  const auto* values = reinterpret_cast<const long*>(data);
  // Each image is a width, a height and then width * height pixels. A 16 x 16 image followed by a
  // 32 x 32 one puts the second header at 2 + 256 = 258 and the end at 258 + 2 + 1024 = 1284.
  for (unsigned long at = 0; at + 2 <= count;) {
    const long w = values[at], h = values[at + 1];
    // A size that is not positive is recorded so that the caller can see it, and ends the walk
    // because the next header cannot be located from it.
    if (w <= 0 || h <= 0) {
      sizes.emplace_back(w, h);
      break;
    }
    // An image cut short is no image.
    if (static_cast<unsigned long>(w) > count || static_cast<unsigned long>(h) > count) break;
    at += 2 + static_cast<unsigned long>(w * h);
    // Images that were complete before the cut stay in the result.
    if (at > count) break;
    sizes.emplace_back(w, h);
  }
  XFree(data);
  return sizes;
}

bool HasIconProperty(const Fl_Window* window) {
  const std::vector<std::pair<long, long>> sizes = IconPropertySizes(window);
  // Only the first image is looked at: sizes of 16 x 16 and then 32 x 32 give false.
  return !sizes.empty() && sizes.front() == std::pair<long, long>{32, 32};
}

Rect RootGeometry(const Fl_Window* window) {
  const Window xid = fl_xid(window);
  XWindowAttributes attributes{};
  XGetWindowAttributes(fl_display, xid, &attributes);
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  // The position in the attributes is relative to the parent, which is the window manager's frame
  // once it has reparented the window. Translating the window's own 0, 0 gives the true place on
  // the screen.
  XTranslateCoordinates(fl_display, xid, RootWindow(fl_display, fl_screen), 0, 0, &rootX, &rootY,
                        &child);
  return Rect{rootX, rootY, attributes.width, attributes.height};
}

std::vector<std::uint32_t> ReadPixels(const Fl_Window* window, int* width, int* height) {
  XSync(fl_display, False);
  const Rect r = RootGeometry(window);
  // The server refuses this with BadMatch when the window is not viewable or reaches off the
  // screen. The result is then empty, and width and height are left untouched.
  XImage* image =
      XGetImage(fl_display, fl_xid(window), 0, 0, r.width, r.height, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(r.width) * r.height);
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      // XGetPixel takes care of the image's byte order and row padding; the mask drops the bits
      // above the 24 colour bits, so that they cannot make equal colours differ.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
    }
  }
  XDestroyImage(image);
  *width = r.width;
  *height = r.height;
  return pixels;
}

// The event is addressed to the window itself, so it does not depend on the input focus. Modifiers
// are only state bits in the event; no Shift or Alt press is sent before it.
void SendKey(const Fl_Window* window, unsigned long keysym, unsigned modifiers) {
  XEvent event{};
  event.xkey.type = KeyPress;
  event.xkey.display = fl_display;
  event.xkey.window = fl_xid(window);
  event.xkey.root = RootWindow(fl_display, fl_screen);
  event.xkey.time = NextEventTime();
  event.xkey.state = modifiers;
  // X events carry a keycode, which the receiver turns back into a keysym with the state above, so
  // the key must exist in the display's keyboard mapping.
  event.xkey.keycode = XKeysymToKeycode(fl_display, keysym);
  event.xkey.same_screen = True;
  XSendEvent(fl_display, event.xkey.window, True, KeyPressMask, &event);
  event.xkey.type = KeyRelease;
  event.xkey.time = NextEventTime();
  XSendEvent(fl_display, event.xkey.window, True, KeyReleaseMask, &event);
  XFlush(fl_display);
}

void SendClick(const Fl_Window* window, int x, int y, bool second) {
  const Rect r = RootGeometry(window);
  XEvent event{};
  event.xbutton.type = ButtonPress;
  event.xbutton.display = fl_display;
  event.xbutton.window = fl_xid(window);
  event.xbutton.root = RootWindow(fl_display, fl_screen);
  // The gap of 5000 keeps a first click from pairing with an earlier one. On a fresh clock the
  // first press is at 6000 and its release at 6010, and a second press follows at 6050.
  event.xbutton.time = NextEventTime(second ? 50 : 5000);
  event.xbutton.x = x;
  event.xbutton.y = y;
  event.xbutton.x_root = r.x + x;
  event.xbutton.y_root = r.y + y;
  event.xbutton.button = Button1;
  event.xbutton.same_screen = True;
  XSendEvent(fl_display, event.xbutton.window, True, ButtonPressMask, &event);
  event.xbutton.type = ButtonRelease;
  // X reports the state just before an event, so the release shows button 1 as held while the
  // press does not.
  event.xbutton.state = Button1Mask;
  // Moves only this event's time and not the shared clock; 10 is below the default gap of 50, so
  // the next event is still later.
  event.xbutton.time += 10;
  XSendEvent(fl_display, event.xbutton.window, True, ButtonReleaseMask, &event);
  XFlush(fl_display);
}

// Sends the message a window manager sends when the user closes a window. It only asks: the window
// stays until the program acts on it.
void SendDeleteWindow(const Fl_Window* window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = fl_xid(window);
  event.xclient.message_type = XInternAtom(fl_display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(fl_display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // whatever events that client selected.
  XSendEvent(fl_display, fl_xid(window), False, NoEventMask, &event);
  XFlush(fl_display);
}

bool FocusWindow(const Fl_Window* window) {
  // Focus on a window that is not viewable is an X error (BadMatch): a window manager may map
  // a shown window seconds later.
  if (!PollServer([window] { return Viewable(window); })) return false;
  XSetInputFocus(fl_display, fl_xid(window), RevertToParent, CurrentTime);
  // XSetInputFocus has no reply, so success is read back from the server. No toolkit events are
  // handled meanwhile; the program learns of the focus at the next pump.
  return PollServer([window] {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(fl_display, &focus, &revert);
    return focus == fl_xid(window);
  });
}

void FakeMoveTo(const Fl_Window* window, int x, int y) {
  // The place on the screen is computed now but the motion happens later, so the window must not
  // move before the queued input has run.
  const Rect r = RootGeometry(window);
  XTestFakeMotionEvent(fl_display, fl_screen, r.x + x, r.y + y, 30);
  XFlush(fl_display);
}

void FakeClick(const Fl_Window* window, int x, int y, int count) {
  FakeMoveTo(window, x, y);
  for (int i = 0; i < count; ++i) {
    // Each delay counts from the event before it. For two clicks, the move is at 30 ms, the
    // presses at 90 and 250, and the releases at 130 and 290. A count of 0 only moves the pointer.
    XTestFakeButtonEvent(fl_display, Button1, True, i == 0 ? 60 : 120);
    XTestFakeButtonEvent(fl_display, Button1, False, 40);
  }
  XFlush(fl_display);
}

void FakeWheel(const Fl_Window* window, int x, int y, int notches) {
  FakeMoveTo(window, x, y);
  // The X core protocol reports the wheel as buttons, 4 for up and 5 for down, with one press and
  // release per notch. So -3 gives three clicks of button 4, and 0 only moves the pointer.
  const unsigned button = notches > 0 ? Button5 : Button4;
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
    XTestFakeButtonEvent(fl_display, button, True, 40);
    XTestFakeButtonEvent(fl_display, button, False, 10);
  }
  XFlush(fl_display);
}

void FakeKey(unsigned long keysym, unsigned modifiers, unsigned long afterMs) {
  const KeyCode shift = XKeysymToKeycode(fl_display, XK_Shift_L);
  const KeyCode alt = XKeysymToKeycode(fl_display, XK_Alt_L);
  // Modifiers are pressed as real keys because the server keeps the state itself. Only the first
  // event waits `afterMs`: with 40 and both modifiers, Shift goes down at 40 ms, Alt at 60 and the
  // key at 100.
  if (modifiers & kShift) XTestFakeKeyEvent(fl_display, shift, True, afterMs);
  if (modifiers & kAlt) XTestFakeKeyEvent(fl_display, alt, True, modifiers & kShift ? 20 : afterMs);
  const KeyCode key = XKeysymToKeycode(fl_display, keysym);
  XTestFakeKeyEvent(fl_display, key, True, modifiers != 0 ? 40 : afterMs);
  XTestFakeKeyEvent(fl_display, key, False, 40);
  // Released in the reverse order, after the key, so the key's release still carries the modifiers
  // and none stays held for later input.
  if (modifiers & kAlt) XTestFakeKeyEvent(fl_display, alt, False, 20);
  if (modifiers & kShift) XTestFakeKeyEvent(fl_display, shift, False, 20);
  XFlush(fl_display);
}

// The size is that of the window without its frame. A window manager may intercept the request and
// change or delay it, so a test has to wait for the result.
void RequestResize(const Fl_Window* window, int width, int height) {
  XResizeWindow(fl_display, fl_xid(window), static_cast<unsigned>(width),
                static_cast<unsigned>(height));
  XFlush(fl_display);
}

}  // namespace platform::fltk::testing
