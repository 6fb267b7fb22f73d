#include "core/file_chunks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {
constexpr std::size_t kChunkSize = 64 * 1024;
}

bool ReadFileInChunks(const char* path, const ChunkSink& sink) {
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // Zero-filled, used and released within this call.
  std::unique_ptr<char[]> buffer(new char[kChunkSize]());
  for (;;) {
    ssize_t got = ::read(fd, buffer.get(), kChunkSize);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // end of file, or a read error that ends the text
    if (!sink(buffer.get(), static_cast<std::size_t>(got))) break;
  }
  ::close(fd);
  return true;
}
