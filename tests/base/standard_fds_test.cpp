#include "base/standard_fds.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Target(int fd) {
  char path[256];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// In a child: closes the standard descriptors `closed` names (bit 0 for 0, ...) and opens
// what is missing. Each closed one must be /dev/null, opened for the way it is used; each
// open one must still be what it was; and no other descriptor may be left open by it.
int ClosedAndReopened(unsigned closed) {
  std::string before[3];
  for (int fd = 0; fd <= 2; ++fd) before[fd] = Target(fd);
  const int firstFree = ::dup(0);
  ::close(firstFree);
  for (int fd = 0; fd <= 2; ++fd) {
    if ((closed >> fd) & 1U) ::close(fd);
  }
  base::OpenMissingStandardFds();
  for (int fd = 0; fd <= 2; ++fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1) return 10 + fd;
    if ((closed >> fd) & 1U) {
      if (Target(fd) != "/dev/null") return 20 + fd;
      if ((flags & O_ACCMODE) != (fd == 0 ? O_RDONLY : O_WRONLY)) return 30 + fd;
    } else if (Target(fd) != before[fd]) {
      return 40 + fd;
    }
  }
  const int next = ::dup(0);
  return next == firstFree ? 0 : 50;
}

TEST(OpenMissingStandardFds, EachClosedOneBecomesDevNullAndNothingElseChanges) {
  // Standard input and output on a pipe, so that an open one is not /dev/null already.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  for (unsigned closed = 0; closed < 8; ++closed) {
    SCOPED_TRACE(closed);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(pipeFds[0], 0);
      ::dup2(pipeFds[1], 1);
      ::_exit(ClosedAndReopened(closed));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
}

}  // namespace
