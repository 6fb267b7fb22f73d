// Under a window manager that maps a shown window only after a delay, asking for the window's
// activation and focus at once must not make an X error: focus on a window that is not yet
// viewable is BadMatch, which a user sees on standard error. The test plays the window manager
// itself, on a display that has none (ZL_DISPLAY_WM=none): a thread on its own connection
// takes the root's redirection, maps each window 700 ms after its map request, and gives the
// focus on _NET_ACTIVE_WINDOW once the window is viewable, as a window manager does.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/x.H>
#include <X11/Xatom.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace platform::fltk::testing {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kMapDelay{700};

class SlowWindowManager {
 public:
  SlowWindowManager() {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) return;
    const Window root = DefaultRootWindow(display_);
    XSelectInput(display_, root, SubstructureRedirectMask | SubstructureNotifyMask);
    // Announce the window manager as EWMH ones do, with _NET_ACTIVE_WINDOW supported.
    check_ = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom checkAtom = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display_, root, checkAtom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check_), 1);
    XChangeProperty(display_, check_, checkAtom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check_), 1);
    activeAtom_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    XChangeProperty(display_, root, XInternAtom(display_, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&activeAtom_), 1);
    XSync(display_, False);
    thread_ = std::thread([this] { Run(); });
  }
  ~SlowWindowManager() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  SlowWindowManager(const SlowWindowManager&) = delete;
  SlowWindowManager& operator=(const SlowWindowManager&) = delete;

  bool Running() const { return display_ != nullptr; }
  int Mapped() const { return mapped_; }
  int ActivationsBeforeMap() const { return activationsBeforeMap_; }

 private:
  void Run() {
    std::map<Window, Clock::time_point> pending;  // map requests and when they came
    while (!stop_) {
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      ::poll(&fd, 1, 10);
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapRequest) {
          pending.emplace(event.xmaprequest.window, Clock::now());
        } else if (event.type == ClientMessage && event.xclient.message_type == activeAtom_) {
          Activate(event.xclient.window, pending.count(event.xclient.window) != 0);
        } else if (event.type == ConfigureRequest) {
          XWindowChanges changes{};
          changes.x = event.xconfigurerequest.x;
          changes.y = event.xconfigurerequest.y;
          changes.width = event.xconfigurerequest.width;
          changes.height = event.xconfigurerequest.height;
          XConfigureWindow(display_, event.xconfigurerequest.window,
                           event.xconfigurerequest.value_mask & (CWX | CWY | CWWidth | CWHeight),
                           &changes);
        }
      }
      for (auto it = pending.begin(); it != pending.end();) {
        if (Clock::now() - it->second < kMapDelay) {
          ++it;
          continue;
        }
        XMapWindow(display_, it->first);
        ++mapped_;
        it = pending.erase(it);
      }
      XFlush(display_);
    }
  }

  void Activate(Window window, bool notYetMapped) {
    if (notYetMapped) {
      ++activationsBeforeMap_;
      return;  // a window manager activates a window once it manages it
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable) {
      XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    }
  }

  Display* display_ = nullptr;
  Window check_ = 0;
  Atom activeAtom_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> mapped_{0};
  std::atomic<int> activationsBeforeMap_{0};
  std::thread thread_;
};

class SlowWindowManagerTest : public DisplayTest {};

TEST_F(SlowWindowManagerTest, ActivationAndFocusOfAWindowNotYetMappedMakeNoXError) {
  SlowWindowManager wm;
  ASSERT_TRUE(wm.Running()) << "no second connection to the display";
  driver_->CreateTopLevel(MainWindowDesc(1, "Slow", Rect{40, 40, 300, 120}));
  driver_->ShowTopLevel(1, true);
  // At once, before the window manager has mapped the window: what the program does when it
  // shows its window, and what a test does before it sends keys.
  driver_->RaiseAndActivate(1);
  driver_->SetFocus(1, 0);
  Fl_Window* window = WindowFor(1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(wm.Mapped(), 0) << "the window manager mapped the window before the delay";
  EXPECT_TRUE(FocusWindow(window)) << "the window was not mapped and focused";
  ASSERT_TRUE(PumpUntil([&] { return wm.Mapped() == 1; })) << "the window was never mapped";
  EXPECT_GE(wm.ActivationsBeforeMap(), 1) << "the activation did not come before the map";
  const std::vector<std::string> errors = TakeXErrors();
  EXPECT_TRUE(errors.empty()) << "first X error: " << (errors.empty() ? "" : errors.front());
}

}  // namespace
}  // namespace platform::fltk::testing
