// Reading a file without letting it stall or flood the program: opened without blocking (a
// FIFO's open never waits for a writer, a terminal never becomes ours), reads cut short by a
// signal retried, the error that stopped a read kept for the message.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace base {

enum class FileKind { kRegular, kDirectory, kOther };

// A file opened read-only (O_NONBLOCK, O_NOCTTY, O_CLOEXEC), closed with the object.
class OpenFile {
 public:
  explicit OpenFile(const char* path);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // False when the open or its fstat failed; Error() then says why.
  bool IsOpen() const { return fd_ >= 0; }
  int Error() const { return error_; }
  int Descriptor() const { return fd_; }
  FileKind Kind() const { return kind_; }
  std::uint64_t Size() const { return size_; }  // from fstat, for a regular file

  // read() and pread() with EINTR retried; -1 with the error in Error() when one fails
  // (EAGAIN included: a FIFO with nothing to read yet).
  ssize_t Read(char* into, std::size_t size);
  ssize_t ReadAt(char* into, std::size_t size, std::uint64_t offset);

 private:
  int fd_ = -1;
  int error_ = 0;
  FileKind kind_ = FileKind::kOther;
  std::uint64_t size_ = 0;
};

// Which bytes of a regular file ReadFile gives.
enum class FilePart {
  kWhole,  // all of it, or kTooLarge when it holds more than the limit
  kStart,  // its first bytes, up to the limit
  kEnd,    // its last bytes, up to the limit
};

enum class ReadError {
  kNone,
  kMissing,     // no such file (ENOENT, or a part of the path is no directory)
  kDirectory,   // a directory
  kNotRegular,  // a FIFO, a device, a socket
  kTooLarge,    // kWhole, and the file holds more than the limit
  kUnreadable,  // the open or a read failed otherwise (errorNumber says why)
};

struct FileText {
  std::string text;  // the bytes read, when error is kNone
  ReadError error = ReadError::kNone;
  int errorNumber = 0;  // errno, for kUnreadable
};

// At most `limit` bytes of the regular file `path`, as `part` says. A file that grows while it
// is read is read up to the size it had when opened (kWhole: one byte past it, to see that it
// did, and kTooLarge if that passes the limit); one that shrinks gives what it still holds.
FileText ReadFile(const std::string& path, std::size_t limit, FilePart part = FilePart::kWhole);

}  // namespace base
