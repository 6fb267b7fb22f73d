#include "core/file_chunks.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {
constexpr std::size_t kChunkSize = 64 * 1024;

// Whether `fd` has text (or its end) to read within the bound; a wait that a signal cuts
// short counts as a wait.
bool Readable(int fd) {
  pollfd want{fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&want, 1, kQuietWaitMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}
}  // namespace

bool ReadFileInChunks(const char* path, const ChunkSink& sink) {
  // Opened without blocking: opening a FIFO otherwise waits for a writer.
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // A regular file never waits; anything else (a FIFO, a terminal) is read as its text comes,
  // with a bounded wait for each piece.
  const bool waits = !S_ISREG(info.st_mode);
  bool anything = false;
  // Used and released within this call. Not zero-filled: only the bytes each read returns
  // are looked at, and a buffer left as it comes keeps the pages a short file never reaches
  // out of memory (filled, all 64 KiB would stay in the heap, freed but resident).
  std::unique_ptr<char[]> buffer(new char[kChunkSize]);
  for (;;) {
    if (waits && !Readable(fd)) {
      if (anything) break;  // the writer went quiet: what came stands
      ::close(fd);
      return false;  // no one writes: as a file that cannot be opened
    }
    ssize_t got = ::read(fd, buffer.get(), kChunkSize);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) break;  // end of file, or a read error that ends the text
    anything = true;
    if (!sink(buffer.get(), static_cast<std::size_t>(got))) break;
  }
  ::close(fd);
  return true;
}
