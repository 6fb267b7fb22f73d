// The help viewer as a process of its own (zonalume-help), started, asked and ended by the
// clock's side (help_process.h) while the driver waits: one process for every request, a
// viewer closed by its user or stopped (it answers nothing) noticed and reaped, the quit request
// ending it (with SIGKILL when it does not go), and no zombie left.
#include "platform/drivers/fltk/help_process.h"
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scoped_env.h"
#include "tests/support/scoped_temp_dir.h"

namespace platform::fltk::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// A connection of the test's own for looking at the viewer's windows: one of them can go while
// it is read, and the error that gives is this connection's, not the driver's (whose errors
// fail the test).
Display* Looker() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

// The top-level X window of another client whose _NET_WM_NAME is `name` (0 when none), from
// the window manager's client list.
Window ClientNamed(const std::string& name) {
  Display* const looker = Looker();
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  const Atom list = XInternAtom(looker, "_NET_CLIENT_LIST", False);
  if (XGetWindowProperty(looker, DefaultRootWindow(looker), list, 0, 1024, False, XA_WINDOW, &type,
                         &format, &count, &rest, &data) != Success ||
      data == nullptr) {
    return 0;
  }
  Window found = 0;
  const Atom netName = XInternAtom(looker, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(looker, "UTF8_STRING", False);
  for (unsigned long i = 0; i < count && found == 0; ++i) {
    const Window w = reinterpret_cast<Window*>(data)[i];
    unsigned char* text = nullptr;
    unsigned long length = 0;
    if (XGetWindowProperty(looker, w, netName, 0, 1024, False, utf8, &type, &format, &length, &rest,
                           &text) == Success &&
        text != nullptr) {
      if (std::string(reinterpret_cast<char*>(text), length) == name) found = w;
      XFree(text);
    }
  }
  XFree(data);
  return found;
}

// The first word of the process's command line, and its process name.
std::string Argv0(pid_t pid) {
  std::string word;
  std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/cmdline"), word, '\0');
  return word;
}
std::string ProcessName(pid_t pid) {
  std::string name;
  std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), name);
  return name;
}

// Whether the process is gone and reaped: not even a zombie is left.
bool Gone(pid_t pid) {
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

class HelpProcessTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    HelpProcess::SetProgram(ZL_TEST_HELP_VIEWER);
  }
  void TearDown() override {
    HelpProcess::SetProgram("");
    DisplayTest::TearDown();
  }
  std::string Page(const std::string& title) {
    const fs::path path = fs::path(temp_.path()) / (title + ".htm");
    std::ofstream(path) << "<title>" << title << "</title><p>The page " << title << ".</p>";
    return path.string();
  }
  bool Show(HelpProcess& process, const std::string& title) {
    return process.Show(HelpRequest{"TEST.HLP", Page(title),
                                    std::vector<std::uint32_t>(kIconSize * kIconSize, 0x3366CCFF)});
  }
  bool Shown(const std::string& title) {
    return PumpUntil([&] { return ClientNamed(title) != 0; });
  }
  bool Closed(const std::string& title) {
    return PumpUntil([&] { return ClientNamed(title) == 0; });
  }
  ScopedTempDir temp_;
};

TEST_F(HelpProcessTest, OneViewerShowsEachFileAndTheQuitRequestEndsIt) {
  HelpProcess process;
  EXPECT_FALSE(process.Running()) << "no process before help is asked for";
  ASSERT_TRUE(Show(process, "One"));
  ASSERT_TRUE(Shown("One")) << "the viewer's window shows the page's title";
  const pid_t pid = process.Pid();
  // FLTK 1.4 on Wayland takes the window's application id from argv[0]: the clock's, so that
  // the viewer is grouped with the clock's desktop entry; ps and pgrep still know it by its file.
  EXPECT_EQ(Argv0(pid), "zonalume");
  EXPECT_EQ(ProcessName(pid), "zonalume-help");
  ASSERT_TRUE(Show(process, "Two"));
  ASSERT_TRUE(Shown("Two"));
  EXPECT_EQ(process.Pid(), pid) << "the running viewer shows the next file";
  process.Quit();
  ASSERT_TRUE(PumpUntil([&] { return !process.Running(); })) << "noticed and reaped";
  EXPECT_TRUE(Gone(pid));
  EXPECT_TRUE(Closed("Two"));
}

TEST_F(HelpProcessTest, AViewerClosedByItsUserIsReapedAndTheNextRequestStartsAnother) {
  HelpProcess process;
  ASSERT_TRUE(Show(process, "Closed"));
  ASSERT_TRUE(Shown("Closed"));
  const pid_t pid = process.Pid();
  // The window manager's close: WM_DELETE_WINDOW.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = ClientNamed("Closed");
  event.xclient.message_type = XInternAtom(Looker(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(Looker(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(Looker(), event.xclient.window, False, NoEventMask, &event);
  XFlush(Looker());
  ASSERT_TRUE(PumpUntil([&] { return !process.Running(); })) << "the viewer ended";
  EXPECT_TRUE(Gone(pid)) << "and was reaped";
  ASSERT_TRUE(Show(process, "Again"));
  EXPECT_NE(process.Pid(), pid);
  EXPECT_TRUE(Shown("Again"));
}

// A stopped viewer answers nothing, as one caught in a layout that does not end: a second after
// a request it has not answered, the next request ends it and starts another; and one that does
// not go after the quit request is ended a second later.
TEST_F(HelpProcessTest, AViewerThatDoesNotAnswerIsEndedAndReplaced) {
  HelpProcess process;
  ASSERT_TRUE(Show(process, "Before"));
  ASSERT_TRUE(Shown("Before"));
  const pid_t stuck = process.Pid();
  ASSERT_EQ(::kill(stuck, SIGSTOP), 0);
  const auto asked = steady_clock::now();
  ASSERT_TRUE(Show(process, "Unanswered"));
  ASSERT_TRUE(
      PumpUntil([&] { return steady_clock::now() - asked > std::chrono::milliseconds(1100); }));
  ASSERT_TRUE(Show(process, "After"));
  EXPECT_NE(process.Pid(), stuck);
  EXPECT_TRUE(Gone(stuck)) << "the stopped viewer was ended and reaped";
  ASSERT_TRUE(Shown("After"));

  const pid_t second = process.Pid();
  ASSERT_EQ(::kill(second, SIGSTOP), 0);
  process.Quit();
  ASSERT_TRUE(PumpUntil([&] { return !process.Running(); })) << "ended a second after the request";
  EXPECT_TRUE(Gone(second));
}

TEST_F(HelpProcessTest, WithoutTheViewerProgramNothingStarts) {
  HelpProcess::SetProgram((fs::path(temp_.path()) / "no-such-viewer").string());
  HelpProcess process;
  EXPECT_FALSE(Show(process, "Missing"));
  EXPECT_FALSE(process.Running());
}

// The viewer finds the catalogues itself and speaks the language of the environment it is
// started in: a file it cannot show is called "Help" in that language.
TEST_F(HelpProcessTest, TheViewerSpeaksTheUsersLanguage) {
  struct Case {
    const char* locale;
    const char* title;
  };
  for (const Case& c : {Case{"C", "Help"}, Case{"de_DE.UTF-8", "Hilfe"},
                        Case{"ja_JP.UTF-8", "ヘルプ"}, Case{"ar_EG.UTF-8", "مساعدة"}}) {
    const ScopedEnv all("LC_ALL", c.locale), languages("LANGUAGE", {});
    HelpProcess process;
    ASSERT_TRUE(process.Show(HelpRequest{"TEST.HLP", (fs::path(temp_.path()) / "none.htm").string(),
                                         std::vector<std::uint32_t>(kIconSize * kIconSize, 0)}));
    EXPECT_TRUE(Shown(c.title)) << c.locale;
    process.Quit();
    EXPECT_TRUE(PumpUntil([&] { return !process.Running(); })) << c.locale;
  }
}

// Destroyed with the viewer still up, the clock's side ends it before it returns.
TEST_F(HelpProcessTest, TheViewerEndsWithTheClocksSide) {
  pid_t pid = -1;
  {
    HelpProcess process;
    ASSERT_TRUE(Show(process, "Last"));
    ASSERT_TRUE(Shown("Last"));
    pid = process.Pid();
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);  // it cannot quit by itself
  }
  EXPECT_TRUE(Gone(pid));
}

}  // namespace
}  // namespace platform::fltk::testing
