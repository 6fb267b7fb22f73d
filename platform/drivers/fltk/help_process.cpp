#include "platform/drivers/fltk/help_process.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/drivers/fltk/helper_path.h"
#include "platform/drivers/fltk/viewer_request.h"

extern char** environ;

namespace platform::fltk {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// The pidfd calls go to the kernel by number: some C libraries' <sys/pidfd.h> declares them
// without C linkage, so a C++ program that includes it links against names that do not exist.
int PidfdOpen(pid_t pid) {
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0U));
}
int PidfdKill(int pidfd) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0U));
}

constexpr const char* kViewerName = "zonalume-help";
// The viewer's argv[0]. FLTK 1.4 on Wayland names a window's application after it (it has no
// call for that), and the viewer belongs with the clock's desktop entry, icon and name, as its
// WM_CLASS "zonalume" does on X11; its process name stays that of its file, zonalume-help.
constexpr const char* kViewerArgv0 = "zonalume";
// How long a viewer may leave a request unanswered, or stay after the quit request.
constexpr auto kPatience = std::chrono::seconds(1);

std::string& ProgramOverride() {
  static std::string path;
  return path;
}

bool IsExecutable(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// The viewer program, or empty when there is none.
std::string ViewerProgram() {
  if (!ProgramOverride().empty()) return ProgramOverride();
  return HelperPath(kViewerName, IsExecutable);
}

// Whether the process behind `pidfd` has ended, waiting at most `timeout`.
bool EndsWithin(int pidfd, std::chrono::milliseconds timeout) {
  pollfd p{pidfd, POLLIN, 0};
  for (;;) {
    const int n = ::poll(&p, 1, static_cast<int>(timeout.count()));
    if (n < 0 && errno == EINTR) continue;  // (a second at most; the restart is not counted)
    return n > 0;
  }
}

}  // namespace

void HelpProcess::SetProgram(const std::string& path) {
  ProgramOverride() = path;
}

HelpProcess::~HelpProcess() {
  Fl::remove_timeout(&HelpProcess::QuitTimeUp, this);
  if (!Running()) return;
  if (!quitting_) Quit();
  Fl::remove_timeout(&HelpProcess::QuitTimeUp, this);
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(quitBy_ - steady_clock::now());
  if (EndsWithin(pidfd_, std::max(left, std::chrono::milliseconds(0)))) {
    Reap(true);
  } else {
    Kill();
  }
}

bool HelpProcess::Start() {
  const std::string program = ViewerProgram();
  if (program.empty()) return false;
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return false;
  // The viewer's end is inherited (its number is on the command line); the clock's is not, and
  // never blocks.
  ::fcntl(pair[1], F_SETFD, 0);
  ::fcntl(pair[0], F_SETFL, ::fcntl(pair[0], F_GETFL) | O_NONBLOCK);
  const std::string channel = std::to_string(pair[1]);
  const std::string parent = std::to_string(::getpid());
  char* argv[] = {const_cast<char*>(kViewerArgv0),    const_cast<char*>("--channel"),
                  const_cast<char*>(channel.c_str()), const_cast<char*>("--parent"),
                  const_cast<char*>(parent.c_str()),  nullptr};
  // The viewer's standard files are /dev/null: what the toolkit says as a page stops it (an
  // allocation that fails, an X error as it is ended) is not the clock's to print.
  posix_spawn_file_actions_t files;
  ::posix_spawn_file_actions_init(&files);
  ::posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &files, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&files);
  ::close(pair[1]);
  if (spawned != 0) {
    ::close(pair[0]);
    return false;
  }
  const int pidfd = PidfdOpen(pid);
  if (pidfd < 0) {  // cannot be watched: not kept
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(pair[0]);
    return false;
  }
  pid_ = pid;
  pidfd_ = pidfd;
  channel_ = pair[0];
  unanswered_ = 0;
  quitting_ = false;
  Fl::add_fd(pidfd_, FL_READ, &HelpProcess::Ended, this);
  Fl::add_fd(channel_, FL_READ, &HelpProcess::ChannelReadable, this);
  return true;
}

bool HelpProcess::Show(const HelpRequest& request) {
  const std::string message = EncodeViewerRequest(
      ViewerRequest{ViewerRequest::Kind::kShow, request.path, request.iconRgba});
  if (message.empty()) return false;
  // A viewer that is going, or that has not shown the last file within a second, is ended.
  if (Running() &&
      (quitting_ || (unanswered_ > 0 && steady_clock::now() - askedAt_ >= kPatience))) {
    Kill();
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!Running() && !Start()) return false;
    if (Send(message)) {
      if (unanswered_++ == 0) askedAt_ = steady_clock::now();
      return true;
    }
    Kill();  // gone, or not reading its requests
  }
  return false;
}

void HelpProcess::Quit() {
  if (!Running() || quitting_) return;
  Send(EncodeViewerRequest(ViewerRequest{ViewerRequest::Kind::kQuit, {}, {}}));
  CloseChannel();  // the viewer also quits when its end reads nothing more
  quitting_ = true;
  quitBy_ = steady_clock::now() + kPatience;
  Fl::add_timeout(std::chrono::duration<double>(kPatience).count(), &HelpProcess::QuitTimeUp, this);
}

bool HelpProcess::Send(const std::string& message) {
  if (channel_ < 0) return false;
  for (;;) {
    const ssize_t n = ::send(channel_, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    return n == static_cast<ssize_t>(message.size());
  }
}

// SIGKILL, then the process is reaped once the kernel has ended it (at most a second; a
// process the kernel holds longer is left to be reaped by init after the clock).
void HelpProcess::Kill() {
  if (!Running()) return;
  PidfdKill(pidfd_);
  EndsWithin(pidfd_, kPatience);
  Reap(true);
}

// Reaps the viewer when it has ended; with `forget`, forgets it in any case.
void HelpProcess::Reap(bool forget) {
  int status = 0;
  const pid_t got = ::waitpid(pid_, &status, WNOHANG);
  if (got == 0 && !forget) return;  // still running
  Fl::remove_timeout(&HelpProcess::QuitTimeUp, this);
  Fl::remove_fd(pidfd_);
  ::close(pidfd_);
  pidfd_ = -1;
  pid_ = -1;
  CloseChannel();
  unanswered_ = 0;
  quitting_ = false;
}

void HelpProcess::CloseChannel() {
  if (channel_ < 0) return;
  Fl::remove_fd(channel_);
  ::close(channel_);
  channel_ = -1;
}

void HelpProcess::ChannelReadable(int, void* data) {
  auto* self = static_cast<HelpProcess*>(data);
  char message[16];
  for (;;) {
    const ssize_t n = ::recv(self->channel_, message, sizeof message, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n <= 0) {  // the viewer closed its end: it is ending, and its pidfd will say so
      self->CloseChannel();
      return;
    }
    if (message[0] == kViewerShown && self->unanswered_ > 0 && --self->unanswered_ > 0) {
      self->askedAt_ = steady_clock::now();
    }
  }
}

void HelpProcess::Ended(int, void* data) {
  static_cast<HelpProcess*>(data)->Reap(false);
}

void HelpProcess::QuitTimeUp(void* data) {
  static_cast<HelpProcess*>(data)->Kill();
}

}  // namespace platform::fltk
