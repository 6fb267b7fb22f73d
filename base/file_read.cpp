/*
 * Turns a path into at most a bounded number of bytes. OpenFile takes the kind and size from fstat
 * on the open descriptor, so both describe the file that is then read. ReadFile refuses unsuitable
 * kinds and sizes before it allocates, then fills its buffer through ReadAt. The destructor closes
 * the descriptor on each return.
 */
#include "base/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace base {

OpenFile::OpenFile(const char* path) {
  do {
    fd_ = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    // Saved before close(), which may itself change errno.
    error_ = errno;
    ::close(fd_);
    // Makes IsOpen() false and keeps the destructor from closing the same number twice.
    fd_ = -1;
    return;
  }
  if (S_ISREG(info.st_mode)) {
    kind_ = FileKind::kRegular;
    size_ = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  } else if (S_ISDIR(info.st_mode)) {
    kind_ = FileKind::kDirectory;
  }
}

OpenFile::~OpenFile() {
  if (fd_ >= 0) ::close(fd_);
}

ssize_t OpenFile::Read(char* into, std::size_t size) {
  ssize_t n;
  do {
    n = ::read(fd_, into, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) error_ = errno;
  return n;
}

ssize_t OpenFile::ReadAt(char* into, std::size_t size, std::uint64_t offset) {
  ssize_t n;
  do {
    n = ::pread(fd_, into, size, static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  if (n < 0) error_ = errno;
  return n;
}

namespace {

FileText Failure(ReadError error, int errorNumber = 0) {
  FileText result;
  result.error = error;
  result.errorNumber = errorNumber;
  return result;
}

}  // namespace

FileText ReadFile(const std::string& path, std::size_t limit, FilePart part) {
  OpenFile file(path.c_str());
  if (!file.IsOpen()) {
    const int error = file.Error();
    if (error == ENOENT || error == ENOTDIR) return Failure(ReadError::kMissing);
    return Failure(ReadError::kUnreadable, error);
  }
  if (file.Kind() == FileKind::kDirectory) return Failure(ReadError::kDirectory);
  if (file.Kind() != FileKind::kRegular) return Failure(ReadError::kNotRegular);
  const std::uint64_t size = file.Size();
  if (part == FilePart::kWhole && size > limit) return Failure(ReadError::kTooLarge);
  std::uint64_t count = std::min<std::uint64_t>(size, limit);
  // With size 10 and limit 4, kEnd starts at byte 6 and kStart at 0; count never exceeds size, so
  // the subtraction cannot wrap.
  const std::uint64_t from = part == FilePart::kEnd ? size - count : 0;
  if (part == FilePart::kWhole) ++count;  // one byte more, to see a file that grew
  FileText result;
  result.text.resize(static_cast<std::size_t>(count));
  std::size_t done = 0;
  // pread may give fewer bytes than asked, so each turn continues after those already held.
  while (done < result.text.size()) {
    const ssize_t n =
        file.ReadAt(result.text.data() + done, result.text.size() - done, from + done);
    if (n < 0) return Failure(ReadError::kUnreadable, file.Error());
    if (n == 0) break;  // the end, or the file shrank meanwhile
    done += static_cast<std::size_t>(n);
  }
  if (part == FilePart::kWhole && done > limit) return Failure(ReadError::kTooLarge);
  // Cuts off the unread tail, including kWhole's extra byte when the file did not grow.
  result.text.resize(done);
  return result;
}

}  // namespace base
