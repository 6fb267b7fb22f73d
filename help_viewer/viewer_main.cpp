// zonalume-help: the help viewer as a process of its own, started by the clock (help_process.h)
// with its end of a socket pair. It shows each file the clock asks for, answers once it has,
// and ends when the clock asks it to quit, when the clock's end closes, when the clock ends
// (PR_SET_PDEATHSIG, even while a page's layout keeps it busy) or when its window is closed.
// Whatever a page does to the toolkit's help view, the clock keeps ticking.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/program_directory.h"
#include "base/standard_fds.h"
#include "base/translation.h"
#include "help_viewer/viewer.h"
#include "help_viewer/viewer_limits.h"
#include "platform/drivers/fltk/display_metrics.h"
#include "platform/drivers/fltk/script_text.h"
#include "platform/drivers/fltk/toolkit_quirks.h"
#include "platform/drivers/fltk/viewer_request.h"

namespace {

using platform::fltk::HelpViewer;
using platform::fltk::ViewerRequest;

struct Viewer {
  int channel = -1;
  HelpViewer* help = nullptr;
  bool shown = false;  // a file has been shown: when no window is left, the viewer ends
  bool quit = false;
};

// A whole number in [0, INT_MAX], or -1.
int Number(const char* text) {
  if (text == nullptr || *text == '\0') return -1;
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text, &end, 10);
  return *end != '\0' || errno != 0 || n < 0 || n > 0x7fffffff ? -1 : static_cast<int>(n);
}

void Readable(int, void* data) {
  auto* v = static_cast<Viewer*>(data);
  std::string message(platform::fltk::kMaxViewerMessage + 1, '\0');
  const ssize_t n = ::recv(v->channel, message.data(), message.size(), MSG_DONTWAIT);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
  if (n <= 0) {  // the clock's end is closed
    v->quit = true;
    return;
  }
  message.resize(static_cast<std::size_t>(n));
  const auto request = platform::fltk::DecodeViewerRequest(message);
  if (!request) return;  // not a request: ignored
  if (request->kind == ViewerRequest::Kind::kQuit) {
    v->quit = true;
    return;
  }
  v->help->Show(request->path, request->iconRgba);
  v->shown = true;
  const char answer = platform::fltk::kViewerShown;
  ::send(v->channel, &answer, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
}

// The catalogues, relative to this program: the clock's own when the viewer is beside the clock
// (as both are built), else those of the installed helpers' directory.
const char* LocaleDirectory() {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(base::ProgramDirectory()) / "zonalume", ec)) {
    return ZL_LOCALE_DIR;
  }
  return ZL_HELPER_LOCALE_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  base::OpenMissingStandardFds();
  base::StartTranslation(LocaleDirectory());
  int channel = -1, parent = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--channel") == 0) channel = Number(argv[i + 1]);
    if (std::strcmp(argv[i], "--parent") == 0) parent = Number(argv[i + 1]);
  }
  if (channel < 3 || parent <= 0 || argc != 5) {
    std::fprintf(stderr, "zonalume-help: %s\n",
                 base::Translate("the help viewer of zonalume, started by it"));
    return 2;
  }
  // Ends with the clock. A clock that ended before this line is seen by the parent check.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) return 0;
  platform::fltk::LimitViewer();

  platform::fltk::PresetToolkitOptions();  // before anything of the toolkit reads an option
  platform::fltk::InitFontconfig();
  if (!platform::fltk::OpenToolkitDisplay("zonalume-help")) {
    std::fprintf(stderr, "zonalume-help: %s\n",
                 base::Translate("cannot open the display (is DISPLAY or WAYLAND_DISPLAY set?)"));
    return 1;
  }
  Fl_Window::default_xclass("zonalume");
  platform::fltk::UseScriptText();
  Fl::visible_focus(1);
  constexpr int kScrollbar96 = 16;  // the toolkit's Fl::scrollbar_size() at 96 dpi
  Fl::scrollbar_size(platform::fltk::ScaledPixels(kScrollbar96));

  HelpViewer help;
  help.BeforeEachPage(&platform::fltk::AllowCpuForAPage);
  Viewer v{channel, &help};
  Fl::add_fd(channel, FL_READ, &Readable, &v);
  while (!v.quit) {
    Fl::wait(1e20);
    if (v.shown && Fl::first_window() == nullptr) break;  // its window was closed
  }
  Fl::remove_fd(channel);
  help.Hide();
  Fl::flush();
  return 0;
}
