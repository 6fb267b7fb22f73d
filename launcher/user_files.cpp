/*
 * Fills the user's clock directory from the shipped files and moves a place to the top of an
 * existing location file. Both jobs edit the text in memory, then have WriteTemporary put it in a
 * synced file beside the target, and differ in the last step. Creation links that file to its
 * final name, which fails if the name is taken; the move renames it, which replaces the old file.
 * Failures come back as translated messages, and an empty message means success.
 */
#include "launcher/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/file_read.h"
#include "base/text_format.h"
#include "base/translation.h"
#include "core/location_parser.h"
#include "core/text_lines.h"
#include "launcher/place_order.h"

namespace fs = std::filesystem;

namespace {

// The shipped files are copied whole; a larger one is not ours.
constexpr std::size_t kShippedLimit = 16 * 1024 * 1024;

std::optional<std::string> ReadShipped(const fs::path& path) {
  base::FileText file = base::ReadFile(path.string(), kShippedLimit);
  if (file.error != base::ReadError::kNone) return std::nullopt;
  return std::move(file.text);
}

// Writes `text` to a new temporary file beside `path` (mode `mode`) and gives its name, or an
// error message in `error`.
std::string WriteTemporary(const fs::path& path, const std::string& text, mode_t mode,
                           std::string& error) {
  // The temporary file shares the target's directory because link and rename cannot cross file
  // systems. mkstemp fills in the X's in place and makes the file with mode 0600, so the wanted
  // mode is set afterwards with fchmod, which the umask does not affect.
  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = base::Format(base::Translate("cannot write in %s: %s"),
                         path.parent_path().string().c_str(), std::strerror(errno));
    return "";
  }
  ::fchmod(fd, mode);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A signal before any byte was written is no failure; a short write just moves `done` on and
    // the loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The data is synced before the caller gives the file its final name, so that name should not
  // come to stand for unwritten contents after a crash.
  const bool written = done == text.size() && ::fsync(fd) == 0;
  // Saved here because close may change errno before the message is made.
  const int writeErrno = errno;
  ::close(fd);
  if (!written) {
    error = base::Format(base::Translate("cannot write %s: %s"), path.c_str(),
                         std::strerror(writeErrno));
    ::unlink(temp.c_str());
    return "";
  }
  return temp;
}

// Writes `text` to `path` unless a file of that name exists. The text goes to a temporary
// file first and is linked into place, so a half-written file never appears under the name
// and two launchers starting at once cannot overwrite each other.
std::string WriteNewFile(const fs::path& path, const std::string& text) {
  std::string error;
  const std::string temp = WriteTemporary(path, text, 0644, error);
  if (temp.empty()) return error;
  // EEXIST counts as success: another launcher made the file first, and its version stays. After a
  // successful link the unlink below removes just the spare name, not the data.
  if (::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    error =
        base::Format(base::Translate("cannot create %s: %s"), path.c_str(), std::strerror(errno));
  }
  ::unlink(temp.c_str());
  return error;
}

// `text` with line `index` as the clock reads it replaced by `line`; a CR LF file's CR stays at
// the end of the line. The text as it is when it has no such line.
std::string WithLine(const std::string& text, int index, const std::string& line) {
  const std::optional<TextLine> at = LineOfText(text, index);
  if (!at) return text;
  const bool cr = at->end > at->start && text[at->end - 1] == '\r';
  return text.substr(0, at->start) + line + (cr ? "\r" : "") + text.substr(at->end);
}

// lstat does not follow links, so a symbolic link counts as existing even when its target is
// missing, and CreateUserFiles leaves it alone.
bool Exists(const fs::path& path) {
  struct stat st {};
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

// Works on the text alone and never looks at the disk, so the directories named need not exist.
std::string NormalDirectory(const std::string& directory) {
  return fs::path(directory).lexically_normal().string();
}

std::string SettingsWithZone(const std::string& shipped, const std::string& tzValue) {
  return WithLine(shipped, 1, "TZ=" + tzValue);
}

std::string UserSettings(const std::string& shipped, const std::string& tzValue) {
  return WithLine(SettingsWithZone(shipped, tzValue), 0, kUserSettingsFirstLine);
}

std::optional<std::string> ReadShippedFile(const std::string& dataDirectory, const char* name) {
  return ReadShipped(fs::path(dataDirectory) / name);
}

std::string MakePrivateDirectory(const std::string& directory) {
  const fs::path dir{NormalDirectory(directory)};
  struct stat st {};
  // Only a missing name goes on to be created; any other lstat failure also ends here without a
  // message.
  if (::lstat(dir.c_str(), &st) == 0 || errno != ENOENT) return "";
  std::error_code made;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), made);
  if (::mkdir(dir.c_str(), 0700) != 0) {
    return base::Format(base::Translate("cannot make the directory %s: %s"), dir.c_str(),
                        std::strerror(errno));
  }
  ::chmod(dir.c_str(), 0700);  // whatever the umask took away
  return "";
}

PlaceMove MovePlaceFirst(const std::string& path, const std::string& name) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    return {
        1, base::Format(base::Translate("cannot read %s: %s"), path.c_str(), std::strerror(errno)) +
               "\n"};
  }
  // Renaming over a symbolic link would replace the link itself with a plain file and leave its
  // target unchanged, hence the lstat above and the refusal here.
  if (S_ISLNK(st.st_mode) || !S_ISREG(st.st_mode)) {
    const char* format =
        S_ISLNK(st.st_mode) ? base::Translate(
                                  "%s is a symbolic link; it is left as it is, and --place changes "
                                  "nothing")
                            : base::Translate(
                                  "%s is not a regular file; it is left as it is, and --place "
                                  "changes nothing");
    return {1, base::Format(format, path.c_str()) + "\n"};
  }
  std::optional<std::string> text = ReadShipped(path);
  if (!text) {
    return {1, base::Format(base::Translate("cannot read %s (or it is larger than 16 MiB); it is "
                                            "left as it is"),
                            path.c_str()) +
                   "\n"};
  }
  // Being static, the table is shared by all calls, so two calls must not run at the same time.
  static LocationTable table;  // large: kept off the stack
  ParseLocationText(*text, table);
  const PlaceSearch search = FindPlace(table, name);
  if (search.record < 0) return {2, PlaceNotFoundMessage(name, search, path)};
  const std::string moved = WithPlaceFirst(*text, search.record);
  // The place is already first: the file is not rewritten, and the default result reports status
  // 0.
  if (moved == *text) return {};
  std::string error;
  // The rename puts a new file in place of the old one, so the old permission bits are handed on;
  // 07777 drops the file type from st_mode.
  const std::string temp = WriteTemporary(path, moved, st.st_mode & 07777, error);
  if (temp.empty()) return {1, error + "\n"};
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // The message is made before the unlink, which could change errno.
    error =
        base::Format(base::Translate("cannot replace %s: %s"), path.c_str(), std::strerror(errno)) +
        "\n";
    ::unlink(temp.c_str());
    return {1, error};
  }
  return {};
}

std::string CreateUserFiles(const std::string& directory, const std::string& dataDirectory,
                            const std::optional<std::string>& tzValue, int firstPlace) {
  const fs::path dir{NormalDirectory(directory)};
  std::error_code made;
  fs::create_directories(dir, made);
  std::error_code ignored;
  // The directory's presence decides, not the result of create_directories; `made` just supplies
  // the reason for the message, when there is one.
  if (!fs::is_directory(dir, ignored)) {
    return made ? base::Format(base::Translate("cannot make the directory %s: %s"), dir.c_str(),
                               made.message().c_str())
                : base::Format(base::Translate("cannot make the directory %s"), dir.c_str());
  }
  const fs::path shipped{dataDirectory};
  // The first failure ends the loop, but a file already written stays. A later run skips it and
  // goes on with the one still lacking.
  for (const char* name : {"zonalume.dat", "zonalume.ini"}) {
    const fs::path target = dir / name;
    // This saves reading the shipped file for nothing; a target that appears after the check is
    // still kept, by the link in WriteNewFile.
    if (Exists(target)) continue;
    std::optional<std::string> text = ReadShipped(shipped / name);
    if (!text) {
      return base::Format(base::Translate("cannot read the shipped file %s"),
                          (shipped / name).c_str());
    }
    if (tzValue && std::strcmp(name, "zonalume.ini") == 0) {
      *text = UserSettings(*text, *tzValue);
    }
    // Places count from 0, so 0 is a real place and any negative number means no move.
    if (firstPlace >= 0 && std::strcmp(name, "zonalume.dat") == 0) {
      *text = WithPlaceFirst(*text, firstPlace);
    }
    if (std::string error = WriteNewFile(target, *text); !error.empty()) return error;
  }
  return "";
}
