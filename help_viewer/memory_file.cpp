/*
 * Copies bytes into an anonymous memory file and names it through /proc, so the name works only
 * while the object holds its descriptor open.
 */
#include "help_viewer/memory_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace platform::fltk {

std::unique_ptr<MemoryFile> MemoryFile::Holding(const std::string& bytes) {
  const int fd = ::memfd_create("zonalume-help-image", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return nullptr;
  // Owns the descriptor from here on, so a failed write below closes it on return.
  std::unique_ptr<MemoryFile> file(new MemoryFile(fd));
  for (std::size_t done = 0; done < bytes.size();) {
    // A write may take only part of the bytes; the next one goes on from done.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return nullptr;
    done += static_cast<std::size_t>(n);
  }
  // Nothing can change it now, through this descriptor or a name opened for writing.
  ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
  return file;
}

MemoryFile::MemoryFile(int fd) : fd_(fd), name_("/proc/self/fd/" + std::to_string(fd)) {}

MemoryFile::~MemoryFile() {
  ::close(fd_);
}

}  // namespace platform::fltk
