#include "core/file_chunks.h"

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <memory>

#include "base/file_read.h"

namespace {
constexpr std::size_t kChunkSize = 64 * 1024;

// Whether `fd` has text (or its end) to read before `deadline`; a wait that a signal cuts
// short goes on to the same deadline.
bool ReadableBefore(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd want{fd, POLLIN, 0};
    const int ready = ::poll(&want, 1, static_cast<int>(left.count()) + 1);
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}
}  // namespace

bool ReadFileInChunks(const char* path, const ChunkSink& sink) {
  base::OpenFile file(path);
  if (!file.IsOpen() || file.Kind() == base::FileKind::kDirectory) return false;
  // A regular file never waits; anything else (a FIFO, a terminal) is read as its text comes,
  // to one deadline for the whole of it.
  const bool waits = file.Kind() != base::FileKind::kRegular;
  const auto deadline =
      waits ? std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadBoundMs)
            : std::chrono::steady_clock::time_point{};
  // Used and released within this call. Not zero-filled: only the bytes each read returns
  // are looked at, and a buffer left as it comes keeps the pages a short file never reaches
  // out of memory (filled, all 64 KiB would stay in the heap, freed but resident).
  std::unique_ptr<char[]> buffer(new char[kChunkSize]);
  for (;;) {
    if (waits && !ReadableBefore(file.Descriptor(), deadline)) return false;  // not ended in time
    const ssize_t got = file.Read(buffer.get(), kChunkSize);
    if (got < 0 && file.Error() == EAGAIN && waits) continue;  // woken with nothing: wait again
    // The end of the file, or a read error that ends the text (EAGAIN of a regular file too).
    if (got <= 0) break;
    if (!sink(buffer.get(), static_cast<std::size_t>(got))) break;
  }
  return true;
}
