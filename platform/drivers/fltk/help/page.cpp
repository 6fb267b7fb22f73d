#include "platform/drivers/fltk/help/page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace platform::fltk {
namespace {

// A file descriptor closed when it goes.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Up to `limit` bytes from the start of a regular file of at most `maxSize` bytes.
std::optional<std::string> ReadHead(const std::string& path, long maxSize, long limit) {
  // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize) {
    return std::nullopt;
  }
  std::string data(static_cast<std::size_t>(std::min<long>(st.st_size, limit)), '\0');
  std::size_t got = 0;
  while (got < data.size()) {
    const ssize_t n = ::read(fd.get(), data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  data.resize(got);
  return data;
}

std::uint32_t Big(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}
std::uint32_t Little(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

// The width and height an image file's header states; false for an unknown format.
bool ImageSize(const std::string& h, long* width, long* height) {
  if (h.size() >= 24 && h.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
    *width = Big(h, 16, 4);
    *height = Big(h, 20, 4);
    return true;
  }
  if (h.size() >= 10 && (h.compare(0, 6, "GIF87a") == 0 || h.compare(0, 6, "GIF89a") == 0)) {
    *width = Little(h, 6, 2);
    *height = Little(h, 8, 2);
    return true;
  }
  if (h.size() >= 26 && h.compare(0, 2, "BM") == 0) {
    *width = static_cast<std::int32_t>(Little(h, 18, 4));
    const auto rows = static_cast<std::int32_t>(Little(h, 22, 4));
    *height = rows < 0 ? -static_cast<long>(rows) : rows;
    return true;
  }
  if (h.size() >= 4 && static_cast<unsigned char>(h[0]) == 0xFF &&
      static_cast<unsigned char>(h[1]) == 0xD8) {
    // JPEG: walk the segments to the first start-of-frame marker.
    std::size_t at = 2;
    while (at + 9 <= h.size()) {
      if (static_cast<unsigned char>(h[at]) != 0xFF) return false;
      const unsigned marker = static_cast<unsigned char>(h[at + 1]);
      if (marker == 0xFF) {
        ++at;
        continue;
      }
      const std::size_t length = Big(h, at + 2, 2);
      const bool frame =
          marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) {
        *height = Big(h, at + 5, 2);
        *width = Big(h, at + 7, 2);
        return true;
      }
      if (length < 2) return false;
      at += 2 + length;
    }
  }
  return false;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAbsoluteOrUri(const std::string& ref) {
  return !ref.empty() && (ref[0] == '/' || ref.find(':') != std::string::npos);
}

// One attribute value inside a tag: where it starts and ends in the tag text.
struct Span {
  std::size_t begin = std::string::npos;
  std::size_t end = std::string::npos;
};

// The value of attribute `name` (lower case) in `tag` ("<img src=...>"), or an empty span.
Span FindAttribute(const std::string& tag, const char* name) {
  std::size_t i = 1;
  while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') ++i;  // the element's name
  while (i < tag.size()) {
    while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
    const std::size_t nameBegin = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '>') ++i;
    std::string attr = tag.substr(nameBegin, i - nameBegin);
    for (char& c : attr) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (attr.empty()) return {};
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    Span value;
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && IsSpace(tag[i])) ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const char quote = tag[i++];
        value.begin = i;
        while (i < tag.size() && tag[i] != quote) ++i;
        value.end = i;
        if (i < tag.size()) ++i;
      } else {
        value.begin = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>') ++i;
        value.end = i;
      }
    }
    if (attr == name) return value;
  }
  return {};
}

std::string TagName(const std::string& tag) {
  std::string name;
  for (std::size_t i = 1; i < tag.size() && !IsSpace(tag[i]) && tag[i] != '>'; ++i) {
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
  }
  return name;
}

// The tag with its attribute `span` replaced by `value`, quoted.
std::string WithValue(const std::string& tag, Span span, const std::string& value) {
  std::size_t begin = span.begin, end = span.end;
  if (begin > 0 && (tag[begin - 1] == '"' || tag[begin - 1] == '\'')) --begin;
  if (end < tag.size() && (tag[end] == '"' || tag[end] == '\'')) ++end;
  return tag.substr(0, begin) + '"' + value + '"' + tag.substr(end);
}

// A reference made absolute against the page's directory, or nothing when it cannot be
// written into a quoted attribute.
std::optional<std::string> Resolve(const std::string& ref, const std::string& directory) {
  if (ref.find_first_of("\"<>") != std::string::npos) return std::nullopt;
  if (IsAbsoluteOrUri(ref) || ref.empty() || ref[0] == '#') return ref;
  return directory + "/" + ref;
}

// The tag as the page keeps it: images checked, links made absolute; empty to leave it out.
std::string Rewrite(const std::string& tag, const std::string& directory,
                    const std::function<bool(const std::string&)>& imageOk) {
  const std::string name = TagName(tag);
  if (name == "img") {
    const Span src = FindAttribute(tag, "src");
    if (src.begin == std::string::npos) return {};
    const auto path = Resolve(tag.substr(src.begin, src.end - src.begin), directory);
    if (!path || path->find(':') != std::string::npos || !imageOk(*path)) return {};
    return WithValue(tag, src, *path);
  }
  if (name == "a") {
    const Span href = FindAttribute(tag, "href");
    if (href.begin == std::string::npos) return tag;
    const auto target = Resolve(tag.substr(href.begin, href.end - href.begin), directory);
    return target ? WithValue(tag, href, *target) : tag;
  }
  return tag;
}

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, long limit) {
  return ReadHead(path, limit, limit);
}

bool IsShowableImage(const std::string& path) {
  // A JPEG's frame header may follow large metadata segments.
  const auto head = ReadHead(path, kMaxImageBytes, 256 * 1024);
  long width = 0, height = 0;
  if (!head || !ImageSize(*head, &width, &height)) return false;
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

std::string PrepareHelpPage(const std::string& html, const std::string& directory,
                            const std::function<bool(const std::string&)>& imageOk) {
  std::string out;
  out.reserve(html.size() + html.size() / kMaxTextRun + 16);
  bool pre = false;
  std::size_t run = 0;  // bytes since the last break the viewer may draw apart
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      const bool comment = html.compare(i, 4, "<!--") == 0;
      const std::size_t close = comment ? html.find("-->", i) : html.find('>', i);
      const std::size_t end = close == std::string::npos ? html.size() : close + (comment ? 3 : 1);
      const std::string tag = html.substr(i, end - i);
      const std::string name = TagName(tag);
      if (name == "pre") pre = true;
      if (name == "/pre") pre = false;
      if (!comment)
        out += Rewrite(tag, directory, imageOk);
      else
        out += tag;
      run = 0;  // a tag ends the run of text drawn at once
      i = end;
      continue;
    }
    const bool breaks = c == '\n' || (!pre && IsSpace(c));
    if (breaks) {
      run = 0;
    } else if (run >= kMaxTextRun && !IsContinuation(c) && c != ';') {
      out += '\n';
      run = 0;
    }
    out += c;
    ++run;
    ++i;
  }
  return out;
}

}  // namespace platform::fltk
