// The help viewer as a process of its own (zonalume-help): started at the first help request,
// asked to show each file after that, and told to quit when the program releases help. The
// clock does not wait on its work: requests go without blocking, and a viewer that ends is
// noticed through its pidfd and reaped at once. It waits only to end one: Kill() for the kernel
// to end a viewer sent SIGKILL (at most a second, in practice at once), and the destructor, at
// the clock's close, for the quit request's second. A page that hangs or crashes the toolkit's help
// view stops only the viewer; one that has not answered a request for a second is ended at the next
// request, and one that has not gone a second after the quit request is ended with SIGKILL.
// While no help is shown there is no process and nothing is watched.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "platform/drivers/driver.h"

namespace platform::fltk {

class HelpProcess {
 public:
  HelpProcess() = default;
  // Ends the viewer (the quit request, then SIGKILL after at most a second) and reaps it.
  ~HelpProcess();
  HelpProcess(const HelpProcess&) = delete;
  HelpProcess& operator=(const HelpProcess&) = delete;

  // Shows `request.path` in the running viewer, or in a new one. False when no viewer could
  // be started (the program is missing) or the request cannot be sent.
  bool Show(const HelpRequest& request);
  // Asks the viewer to quit; it is ended if it has not gone within a second.
  void Quit();
  // Whether a viewer process is running (or has ended and is not yet reaped).
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  // The viewer program: by default zonalume-help next to the running program, else in the
  // helper directory the build names relative to it (../libexec/zonalume). Tests, whose
  // programs live elsewhere, name it here.
  static void SetProgram(const std::string& path);

 private:
  bool Start();
  bool Send(const std::string& message);
  void Kill();
  void Reap(bool wait);
  void CloseChannel();
  static void ChannelReadable(int fd, void* data);
  static void Ended(int fd, void* data);
  static void QuitTimeUp(void* data);

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int channel_ = -1;                               // the clock's end of the socket pair
  int unanswered_ = 0;                             // files asked for and not yet reported shown
  std::chrono::steady_clock::time_point askedAt_;  // when the oldest unanswered one was
  std::chrono::steady_clock::time_point quitBy_;   // after Quit: when it is ended
  bool quitting_ = false;
};

}  // namespace platform::fltk
