// Another client at its worst: sends the window WINDOW_ID a table of messages that name
// windows which do not exist (drag and drop, window-manager protocols, selection requests)
// and floods it with property changes. Each message is sent once per round, for ROUNDS
// rounds; returns once the X server has taken them all.
//
// usage: hostile_client WINDOW_ID ROUNDS
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Message {
  const char* type;  // the client message's type atom
  long data[5];      // kAbsent is replaced by a window that does not exist
};

constexpr long kAbsent = -1;
constexpr long kGarbage = 0x7fffffff;

// Drag and drop from a window that is gone (XdndEnter with three types, position, drop,
// leave), and window-manager protocol messages whose data names no protocol, or names the
// absent window as the time or the atom.
const Message kMessages[] = {
    {"XdndEnter", {kAbsent, 5L << 24, XA_STRING, XA_STRING, XA_STRING}},
    {"XdndEnter",
     {kAbsent, (5L << 24) | 1, 0, 0, 0}},  // its types in a property of the absent window
    {"XdndPosition", {kAbsent, 0, (10L << 16) | 10, CurrentTime, 0}},
    {"XdndDrop", {kAbsent, 0, CurrentTime, 0, 0}},
    {"XdndLeave", {kAbsent, 0, 0, 0, 0}},
    {"XdndStatus", {kAbsent, 1, 0, 0, 0}},
    {"XdndFinished", {kAbsent, 1, 0, 0, 0}},
    {"WM_PROTOCOLS", {kGarbage, kGarbage, kAbsent, kAbsent, kAbsent}},
    {"WM_PROTOCOLS", {kAbsent, CurrentTime, 0, 0, 0}},
    {"_NET_WM_PING", {kAbsent, CurrentTime, kAbsent, 0, 0}},
    {"_NET_WM_STATE", {2, kGarbage, kGarbage, 1, 0}},
};

long Fill(long value, Window absent) {
  return value == kAbsent ? static_cast<long>(absent) : value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hostile_client WINDOW_ID ROUNDS\n");
    return 2;
  }
  const Window target = std::strtoul(argv[1], nullptr, 0);
  const int rounds = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || target == 0 || rounds <= 0) {
    std::fprintf(stderr, "hostile_client: no display, window or rounds\n");
    return 1;
  }
  // Our own errors (none are expected, the target may have gone) are ignored.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const Window root = DefaultRootWindow(display);
  // A window that existed: its id is one no other window can have while we are connected.
  const Window absent = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, absent);
  const Atom flood = XInternAtom(display, "ZL_HOSTILE_FLOOD", False);
  const Atom selections[] = {XA_PRIMARY, XInternAtom(display, "CLIPBOARD", False)};
  const Atom targets[] = {XInternAtom(display, "TARGETS", False),
                          XInternAtom(display, "UTF8_STRING", False), XA_STRING};

  for (int round = 0; round < rounds; ++round) {
    for (const Message& m : kMessages) {
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = target;
      e.xclient.message_type = XInternAtom(display, m.type, False);
      e.xclient.format = 32;
      for (int i = 0; i < 5; ++i) e.xclient.data.l[i] = Fill(m.data[i], absent);
      XSendEvent(display, target, False, NoEventMask, &e);
    }
    // Selection requests from a requestor that does not exist.
    for (Atom selection : selections) {
      for (Atom type : targets) {
        XEvent e{};
        e.xselectionrequest.type = SelectionRequest;
        e.xselectionrequest.owner = target;
        e.xselectionrequest.requestor = absent;
        e.xselectionrequest.selection = selection;
        e.xselectionrequest.target = type;
        e.xselectionrequest.property = flood;
        e.xselectionrequest.time = CurrentTime;
        XSendEvent(display, target, False, NoEventMask, &e);
      }
    }
    // A flood of property changes on the window itself.
    for (int i = 0; i < 200; ++i) {
      const long value = i;
      XChangeProperty(display, target, flood, XA_INTEGER, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&value), 1);
    }
    XSync(display, False);
  }
  XCloseDisplay(display);
  return 0;
}
