#include "platform/drivers/fltk/display_metrics.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "platform/drivers/window_metrics.h"

namespace platform::fltk {
namespace {

// Resolutions outside this range are taken for a mistake in the resource.
constexpr double kMinDpi = 24;
constexpr double kMaxDpi = 960;
// How long to wait for a window manager's answer to _NET_REQUEST_FRAME_EXTENTS.
constexpr std::chrono::milliseconds kFrameAnswerWait{500};
// The largest frame extent taken for one; the checks below keep a narrower range still.
constexpr int kMaxFrameExtent = 1000;

int DesktopDpi(Display* display) {
  if (display == nullptr) return kDefaultDpi;  // Wayland: the compositor scales the buffers
  const char* resources = XResourceManagerString(display);
  if (resources == nullptr) return kDefaultDpi;
  XrmInitialize();
  XrmDatabase db = XrmGetStringDatabase(resources);
  if (db == nullptr) return kDefaultDpi;
  char* type = nullptr;
  XrmValue value{};
  int dpi = kDefaultDpi;
  if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
    dpi = DpiFromResource(value.addr);
  }
  XrmDestroyDatabase(db);
  return dpi;
}

bool Supports(Display* display, Atom wanted) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  bool found = false;
  if (type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
  }
  XFree(data);
  return found;
}

bool ReadExtents(Display* display, Window window, Atom property, FrameExtents* out) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  const bool ok = type == XA_CARDINAL && format == 32 && count == 4;
  if (ok) {
    // Format 32 arrives as longs; a CARDINAL beyond the range of int is passed on as -1,
    // which WithFrame takes for no answer.
    const long* v = reinterpret_cast<const long*>(data);
    auto extent = [](long value) {
      return value >= 0 && value <= kMaxFrameExtent ? static_cast<int>(value) : -1;
    };
    *out = FrameExtents{extent(v[0]), extent(v[1]), extent(v[2]), extent(v[3])};
  }
  XFree(data);
  return ok;
}

// Asks the running window manager which frame it would give a normal top-level, through an
// unmapped window of our own; waits a bounded time for the answer.
std::optional<FrameExtents> AskFrameExtents(Display* display) {
  if (display == nullptr) return std::nullopt;  // Wayland: the compositor's frame is not told
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  if (!Supports(display, request)) return std::nullopt;
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  const Window root = DefaultRootWindow(display);
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  const Window probe = XCreateWindow(display, root, 0, 0, 100, 100, 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWEventMask, &attributes);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = probe;
  message.xclient.message_type = request;
  message.xclient.format = 32;
  XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
  XFlush(display);

  std::optional<FrameExtents> answer;
  const auto until = std::chrono::steady_clock::now() + kFrameAnswerWait;
  while (!answer) {
    XEvent event;
    if (XCheckTypedWindowEvent(display, probe, PropertyNotify, &event)) {
      FrameExtents e;
      if (event.xproperty.atom == extents && ReadExtents(display, probe, extents, &e)) answer = e;
      continue;
    }
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::milliseconds::zero()) break;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    XEventsQueued(display, QueuedAfterReading);
  }
  XDestroyWindow(display, probe);
  XFlush(display);
  return answer;
}

Metrics Find() {
  Metrics m = ScaledMetrics(TheDisplayDpi());
  if (const auto frame = AskFrameExtents(fl_display)) m = WithFrame(m, *frame);
  return m;
}

}  // namespace

int DpiFromResource(const char* value) {
  if (value == nullptr) return kDefaultDpi;
  char* end = nullptr;
  const double dpi = std::strtod(value, &end);
  while (end != value && end != nullptr && (*end == ' ' || *end == '\t')) ++end;
  if (end == value || end == nullptr || *end != '\0' || !std::isfinite(dpi) || dpi < kMinDpi ||
      dpi > kMaxDpi) {
    return kDefaultDpi;
  }
  return static_cast<int>(std::lround(dpi));
}

Metrics WithFrame(Metrics scaled, const FrameExtents& frame) {
  // A window manager's reply is not trusted: extents outside what a frame can be (negative,
  // or as large as a screen) are taken for no answer, before any sum could overflow.
  for (const int extent : {frame.left, frame.right, frame.top, frame.bottom}) {
    if (extent < 0 || extent > kMaxFrameExtent) return scaled;
  }
  const int side = (frame.left + frame.right) / 2;
  const int caption = frame.top - frame.bottom;
  // A frame without sides or caption (a window manager that draws none) keeps the defaults.
  if (side <= 0 || frame.bottom <= 0 || caption <= 0 || frame.top > 200 || side > 100) {
    return scaled;
  }
  scaled.borderWidth = side;
  scaled.borderHeight = frame.bottom;
  scaled.captionHeight = caption;
  return scaled;
}

const Metrics& TheDisplayMetrics() {
  static const Metrics metrics = Find();
  return metrics;
}

int TheDisplayDpi() {
  static const int dpi = DesktopDpi(fl_display);
  return dpi;
}

int ScaledPixels(int pixels96) {
  return static_cast<int>(std::lround(pixels96 * TheDisplayDpi() / double{kDefaultDpi}));
}

int WholeScale() {
  return std::max(1, static_cast<int>(std::lround(TheDisplayDpi() / double{kDefaultDpi})));
}

}  // namespace platform::fltk
