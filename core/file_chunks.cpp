#include "core/file_chunks.h"

#include <poll.h>

#include <cerrno>
#include <memory>

#include "base/file_read.h"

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
  base::OpenFile file(path);
  if (!file.IsOpen() || file.Kind() == base::FileKind::kDirectory) return false;
  // A regular file never waits; anything else (a FIFO, a terminal) is read as its text comes,
  // with a bounded wait for each piece.
  const bool waits = file.Kind() != base::FileKind::kRegular;
  bool anything = false;
  // Used and released within this call. Not zero-filled: only the bytes each read returns
  // are looked at, and a buffer left as it comes keeps the pages a short file never reaches
  // out of memory (filled, all 64 KiB would stay in the heap, freed but resident).
  std::unique_ptr<char[]> buffer(new char[kChunkSize]);
  for (;;) {
    if (waits && !Readable(file.Descriptor())) {
      return anything;  // the writer went quiet: what came stands; no one wrote: as unopened
    }
    const ssize_t got = file.Read(buffer.get(), kChunkSize);
    if (got < 0 && file.Error() == EAGAIN) continue;
    if (got <= 0) break;  // end of file, or a read error that ends the text
    anything = true;
    if (!sink(buffer.get(), static_cast<std::size_t>(got))) break;
  }
  return true;
}
