// Watches one window's damage through XDamage (each rectangle the X server reports as drawn,
// the window's inferiors included) for a number of seconds and prints one line per paint:
// the requests of a paint arrive together, and a gap of more than 200 ms starts the next.
//
// usage: damage_area WINDOW_ID SECONDS
// Prints "paint area=PIXELS rects=N box=WxH+X+Y" lines (area: the sum of the rectangles).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct Paint {
  long area = 0;
  int rects = 0;
  int left = 0, top = 0, right = 0, bottom = 0;

  void Add(const XRectangle& r) {
    area += static_cast<long>(r.width) * r.height;
    if (rects == 0) {
      left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
    } else {
      left = std::min<int>(left, r.x), top = std::min<int>(top, r.y);
      right = std::max(right, r.x + r.width), bottom = std::max(bottom, r.y + r.height);
    }
    ++rects;
  }
  void Print() const {
    if (rects == 0) return;
    std::printf("paint area=%ld rects=%d box=%dx%d+%d+%d\n", area, rects, right - left,
                bottom - top, left, top);
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW_ID SECONDS\n", argv[0]);
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const double seconds = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "damage_area: cannot open the display\n");
    return 1;
  }
  int eventBase = 0;
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
    std::fprintf(stderr, "damage_area: no DAMAGE extension\n");
    return 1;
  }
  XDamageCreate(display, window, XDamageReportRawRectangles);
  XSync(display, False);
  // A new damage object reports the whole window at once: that is no paint of the program's.
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }
  const double end = Now() + seconds;
  Paint paint;
  double last = 0;
  const int fd = ConnectionNumber(display);
  for (;;) {
    const double now = Now();
    if (now >= end) break;
    if (!XPending(display)) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fd, &set);
      const double left = std::min(end - now, 0.1);
      timeval tv{0, static_cast<long>(left * 1e6)};
      select(fd + 1, &set, nullptr, nullptr, &tv);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != eventBase + XDamageNotify) continue;
    const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
    if (paint.rects > 0 && now - last > 0.2) {
      paint.Print();
      paint = Paint{};
    }
    paint.Add(damage->area);
    last = now;
  }
  paint.Print();
  XCloseDisplay(display);
  return 0;
}
