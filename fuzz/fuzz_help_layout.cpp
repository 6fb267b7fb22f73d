// The toolkit's side of the help fuzz run (fuzz_help.cpp): a process of its own, as the help
// viewer is, that lays out each page it is sent in FLTK's help view and draws it, then the same
// page with Find's mark, and answers. A page the view lays out for ever, or that crashes the
// toolkit, stops only this process, which the fuzzer then replaces. Runs on an X display.
//
// usage: fuzz_help_layout (descriptor 3: a SOCK_SEQPACKET socket; each message is the page, a
// NUL, then the marked page or nothing)
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Help_View.H>
#include <sys/socket.h>

#include <cerrno>
#include <string>

namespace {

constexpr int kChannel = 3;
constexpr std::size_t kMaxMessage = 1 << 20;

// The view asks for each image it shows; none of the pages' images exists, so it draws its
// broken-image mark, as the viewer does for an image the page reader left out.
const char* Link(Fl_Widget*, const char*) {
  return "/nonexistent/image";
}

}  // namespace

int main() {
  auto* window = new Fl_Double_Window(560, 460, "fuzz_help_layout");
  auto* view = new Fl_Help_View(0, 0, 560, 460);
  view->link(&Link);
  window->end();
  window->show();  // opens the display: the view measures text with the X server's fonts
  Fl::check();
  std::string message(kMaxMessage, '\0');
  for (;;) {
    const ssize_t n = ::recv(kChannel, message.data(), message.size(), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 0;  // the fuzzer has gone
    const std::string received(message.data(), static_cast<std::size_t>(n));
    const std::size_t nul = received.find('\0');
    view->value(received.substr(0, nul).c_str());
    view->redraw();
    Fl::flush();
    if (nul != std::string::npos && nul + 1 < received.size()) {
      view->value(received.substr(nul + 1).c_str());
      Fl::flush();
    }
    Fl::check();
    const char done = 'A';
    if (::send(kChannel, &done, 1, MSG_NOSIGNAL) != 1) return 0;
  }
}
