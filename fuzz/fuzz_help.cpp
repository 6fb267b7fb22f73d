// libFuzzer target for the help page reader: its preparation of a page and Find's search and
// mark run here, under the sanitizers, and any fault of theirs ends the run as a failure. The
// prepared page is then laid out and drawn by the toolkit's help view in a process of its own
// (fuzz_help_layout), as the help viewer runs apart from the clock: a page the view lays out for
// ever (no answer within kLayoutSeconds) or that crashes the toolkit is written to the findings
// directory (ZL_HELP_FINDINGS, else the current directory) as help-endless-HASH or
// help-toolkit-HASH, the layout process is replaced, and the run goes on. `make fuzz` then has
// the real clock open each finding as its help file and fails if one of them stops the clock.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "base/program_directory.h"
#include "help_viewer/find.h"
#include "help_viewer/image_size.h"
#include "help_viewer/page.h"

extern char** environ;

namespace {

using platform::fltk::ImageSize;

// How long the view may take over one page before it counts as laying it out for ever: the
// fuzzer's pages are at most a few KB, which the view lays out in milliseconds.
constexpr int kLayoutSeconds = 3;

struct Layout {
  pid_t pid = -1;
  int channel = -1;
};
Layout g_layout;
std::string g_program;   // fuzz_help_layout, next to this program
std::string g_findings;  // where findings are written

void Check(bool ok) {
  if (!ok) std::abort();
}

void StartLayout() {
  int pair[2];
  Check(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) == 0);
  posix_spawn_file_actions_t files;
  ::posix_spawn_file_actions_init(&files);
  ::posix_spawn_file_actions_adddup2(&files, pair[1], 3);  // clears close-on-exec on 3
  char* argv[] = {const_cast<char*>("fuzz_help_layout"), nullptr};
  const int spawned =
      ::posix_spawn(&g_layout.pid, g_program.c_str(), &files, nullptr, argv, environ);
  ::posix_spawn_file_actions_destroy(&files);
  ::close(pair[1]);
  if (spawned != 0) {
    std::fprintf(stderr, "fuzz_help: cannot start %s\n", g_program.c_str());
    std::exit(1);
  }
  g_layout.channel = pair[0];
}

void EndLayout() {
  ::kill(g_layout.pid, SIGKILL);
  ::waitpid(g_layout.pid, nullptr, 0);
  ::close(g_layout.channel);
  g_layout = Layout{};
}

void WriteFinding(const char* kind, const std::string& input) {
  char hash[32];
  std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(input));
  const std::string path = g_findings + "/help-" + kind + "-" + hash;
  std::ofstream(path, std::ios::binary) << input;
  std::fprintf(stderr, "fuzz_help: the toolkit's view %s on a page: %s\n",
               kind[0] == 'e' ? "does not end its layout" : "crashed", path.c_str());
}

// Whether the layout process answered within the bound.
enum class Answer { kDone, kEndless, kCrashed };
Answer LayOut(const std::string& message) {
  if (::send(g_layout.channel, message.data(), message.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(message.size())) {
    return Answer::kCrashed;
  }
  pollfd p{g_layout.channel, POLLIN, 0};
  int n = 0;
  do {
    n = ::poll(&p, 1, kLayoutSeconds * 1000);
  } while (n < 0 && errno == EINTR);
  if (n == 0) return Answer::kEndless;
  char done = 0;
  return ::recv(g_layout.channel, &done, 1, 0) == 1 ? Answer::kDone : Answer::kCrashed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_program = base::ProgramDirectory() + "/fuzz_help_layout";
  const char* findings = std::getenv("ZL_HELP_FINDINGS");
  g_findings = findings != nullptr && findings[0] != '\0' ? findings : ".";
  StartLayout();
  // The layout process goes before the fuzzer does (and before the X display it uses).
  std::atexit([] {
    if (g_layout.pid > 0) EndLayout();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string html(reinterpret_cast<const char*>(data), size);
  // Every image is taken as shown, at a size from its name, so that sizes and the budget are
  // exercised; no file exists, and the view draws its broken-image mark.
  const std::string page =
      platform::fltk::PrepareHelpPage(html, "/nonexistent", [](const std::string& path) {
        const long side = 1 + static_cast<long>(path.size() % 5) * 1024;
        return std::optional<ImageSize>(ImageSize{side, side});
      });
  Check(page.find('\0') == std::string::npos);
  // The input as an image file too (the seeds hold images that once got past the check).
  if (const auto image = platform::fltk::DecodedImageSize(html)) {
    Check(image->width > 0 && image->height > 0);
  }

  // Find: the first word of the input's text, marked as the viewer marks it.
  const std::string word = html.substr(0, std::min<std::size_t>(html.size(), 8));
  std::size_t length = 0;
  std::string marked;
  const std::size_t at = platform::fltk::FindInText(page, word, 0, &length);
  if (at != std::string::npos) {
    Check(at + length <= page.size());
    std::size_t markedAt = 0;
    marked = platform::fltk::MarkText(page, at, length, "#0000FF", &markedAt);
    Check(markedAt <= marked.size());
  }

  switch (LayOut(page + '\0' + marked)) {
    case Answer::kDone:
      break;
    case Answer::kEndless:
      WriteFinding("endless", html);
      EndLayout();
      StartLayout();
      break;
    case Answer::kCrashed:
      WriteFinding("toolkit", html);
      EndLayout();
      StartLayout();
      break;
  }
  return 0;
}
