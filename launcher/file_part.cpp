/*
 * Sizes a buffer from the file's length and fills it with pread at explicit offsets, so a short
 * read resumes where it stopped.
 */
#include "launcher/file_part.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

std::optional<std::string> ReadOpen(int fd, std::size_t limit, FilePart part) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return std::nullopt;
  const auto size = static_cast<std::uint64_t>(info.st_size);
  const std::uint64_t count = std::min<std::uint64_t>(size, limit);
  // For 100 bytes and a limit of 30, the end part starts at byte 70; count never exceeds size, so
  // the subtraction cannot wrap.
  const std::uint64_t from = part == FilePart::kEnd ? size - count : 0;
  std::string text(static_cast<std::size_t>(count), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n =
        ::pread(fd, text.data() + done, text.size() - done, static_cast<off_t>(from + done));
    // An interrupted read is retried; any other error discards the bytes already read.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // the file shrank meanwhile
    done += static_cast<std::size_t>(n);
  }
  text.resize(done);
  return text;
}

}  // namespace

std::optional<std::string> ReadFilePart(const std::string& path, std::size_t limit, FilePart part) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // ReadOpen returns from several places without closing, so the descriptor is closed once here.
  std::optional<std::string> text = ReadOpen(fd, limit, part);
  ::close(fd);
  return text;
}
