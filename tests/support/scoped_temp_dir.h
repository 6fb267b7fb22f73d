// A fresh directory under the system's temporary directory for the life of the object,
// removed with everything in it afterwards (its own permissions given back first, for a test
// that took them away).
#pragma once

#include <string>
#include <string_view>

class ScopedTempDir {
 public:
  ScopedTempDir();
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes `content` to the file `name` in the directory, as bytes; returns the file's path.
  std::string Write(const std::string& name, std::string_view content) const;
  // Makes the directory `dir` inside (with its parents), and in it the small HTML file `file`
  // unless that is empty; returns the directory's path.
  std::string Make(const std::string& dir, const std::string& file = "") const;

 private:
  std::string path_;
};

// Makes `dir` the current directory for the life of the guard, then goes back.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::string& dir);
  ~ScopedCurrentDir();
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  std::string saved_;
};
