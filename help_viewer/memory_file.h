// An anonymous file in memory (memfd) holding a copy of some bytes, for a reader that takes a
// file name: it reads exactly these bytes, whatever happens to the file they came from, and
// nothing is written to disk. POSIX and Linux only.
#pragma once

#include <memory>
#include <string>

namespace platform::fltk {

class MemoryFile {
 public:
  // A file holding `bytes`; nothing when the system cannot make one.
  static std::unique_ptr<MemoryFile> Holding(const std::string& bytes);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // The name it is opened by while it exists ("/proc/self/fd/N").
  const std::string& name() const { return name_; }

 private:
  explicit MemoryFile(int fd);
  int fd_;
  std::string name_;
};

}  // namespace platform::fltk
