#include "launcher/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "launcher/file_part.h"

namespace fs = std::filesystem;

namespace {

// The shipped files are copied whole; a larger one is not ours.
constexpr std::size_t kShippedLimit = 16 * 1024 * 1024;

std::optional<std::string> ReadShipped(const fs::path& path) {
  std::optional<std::string> text = ReadFilePart(path.string(), kShippedLimit + 1);
  if (text && text->size() > kShippedLimit) return std::nullopt;
  return text;
}

// Writes `text` to `path` unless a file of that name exists. The text goes to a temporary
// file first and is linked into place, so a half-written file never appears under the name
// and two launchers starting at once cannot overwrite each other.
std::string WriteNewFile(const fs::path& path, const std::string& text) {
  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return "cannot write in " + path.parent_path().string() + ": " + std::strerror(errno);
  ::fchmod(fd, 0644);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool written = done == text.size() && ::fsync(fd) == 0;
  const int writeErrno = errno;
  ::close(fd);
  std::string error;
  if (!written) {
    error = "cannot write " + path.string() + ": " + std::strerror(writeErrno);
  } else if (::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    error = "cannot create " + path.string() + ": " + std::strerror(errno);
  }
  ::unlink(temp.c_str());
  return error;
}

bool Exists(const fs::path& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::optional<std::string> DefaultUserDirectory(const char* xdgConfigHome, const char* home) {
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    return (fs::path(xdgConfigHome) / "zonalume").string();
  }
  if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".config/zonalume").string();
  return std::nullopt;
}

std::string NormalDirectory(const std::string& directory) {
  return fs::path(directory).lexically_normal().string();
}

std::string SettingsWithZone(const std::string& shipped, const std::string& tzValue) {
  // The second line as the clock reads it: the second run of text between line feeds.
  std::size_t start = shipped.find_first_not_of('\n');
  if (start == std::string::npos) return shipped;
  start = shipped.find('\n', start);
  if (start == std::string::npos) return shipped;
  start = shipped.find_first_not_of('\n', start);
  if (start == std::string::npos) return shipped;
  std::size_t end = shipped.find('\n', start);
  if (end == std::string::npos) end = shipped.size();
  // Keep a CR LF file's CR at the end of the line.
  const bool cr = end > start && shipped[end - 1] == '\r';
  return shipped.substr(0, start) + "TZ=" + tzValue + (cr ? "\r" : "") + shipped.substr(end);
}

std::string CreateUserFiles(const std::string& directory, const std::string& dataDirectory,
                            const std::optional<std::string>& tzValue) {
  const fs::path dir{NormalDirectory(directory)};
  std::error_code made;
  fs::create_directories(dir, made);
  std::error_code ignored;
  if (!fs::is_directory(dir, ignored)) {
    return "cannot make the directory " + dir.string() + (made ? ": " + made.message() : "");
  }
  const fs::path shipped{dataDirectory};
  for (const char* name : {"zonalume.dat", "zonalume.ini"}) {
    const fs::path target = dir / name;
    if (Exists(target)) continue;
    std::optional<std::string> text = ReadShipped(shipped / name);
    if (!text) return "cannot read the shipped file " + (shipped / name).string();
    if (tzValue && std::strcmp(name, "zonalume.ini") == 0) {
      *text = SettingsWithZone(*text, *tzValue);
    }
    if (std::string error = WriteNewFile(target, *text); !error.empty()) return error;
  }
  return "";
}
