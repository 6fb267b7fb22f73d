#include "help_viewer/page.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

#include "base/file_read.h"
#include "base/utf8.h"
#include "help_viewer/entity.h"
#include "help_viewer/image_size.h"
#include "help_viewer/page_bounds.h"
#include "help_viewer/tag.h"

namespace platform::fltk {
namespace {

// The whole of a regular file of at most `limit` bytes (base/file_read.h: never waits on a
// FIFO, retries reads cut short by a signal).
std::optional<std::string> ReadWhole(const std::string& path, std::size_t limit) {
  base::FileText read = base::ReadFile(path, limit);
  if (read.error != base::ReadError::kNone) return std::nullopt;
  return std::move(read.text);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAbsoluteOrUri(const std::string& ref) {
  return !ref.empty() && (ref[0] == '/' || ref.find(':') != std::string::npos);
}

// A reference made absolute against the page's directory, or nothing when it cannot be
// written into a quoted attribute.
std::optional<std::string> Resolve(const std::string& ref, const std::string& directory) {
  if (ref.find_first_of("\"<>") != std::string::npos) return std::nullopt;
  if (IsAbsoluteOrUri(ref) || ref.empty() || ref[0] == '#') return ref;
  return directory + "/" + ref;
}

// A plain number of pixels ("120"), as the view reads WIDTH and HEIGHT; -1 for anything else
// (a percentage, which the view takes of its own width, included).
long PlainPixels(const Attribute& attribute) {
  const std::string& text = attribute.value;
  if (text.empty() || text.size() > 6) return -1;
  long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The decoded images of one page, counted against kMaxPageImageBytes. The view keeps one
// decoded copy of each file, and one more for each size a page gives it.
class ImageBudget {
 public:
  // Whether an image of `file` pixels, shown at `shown` pixels, still fits; counted if so.
  bool Take(const std::string& path, ImageSize file, ImageSize shown) {
    long cost = 0;
    if (!files_.count(path)) cost += Bytes(file);
    const std::string copy =
        path + '\n' + std::to_string(shown.width) + 'x' + std::to_string(shown.height);
    const bool copied = shown.width > 0 && shown.height > 0 &&
                        (shown.width != file.width || shown.height != file.height);
    if (copied && !copies_.count(copy)) cost += Bytes(shown);
    if (used_ + cost > kMaxPageImageBytes) return false;
    used_ += cost;
    files_.insert(path);
    if (copied) copies_.insert(copy);
    return true;
  }

 private:
  static long Bytes(ImageSize s) { return s.width * s.height * 4; }
  long used_ = 0;
  std::set<std::string> files_;
  std::set<std::string> copies_;
};

// An image tag as the page keeps it, or empty to leave it out.
std::string KeepImage(const std::string& tag, const std::string& directory,
                      const ImageCheck& imageOk, ImageBudget& budget) {
  const Attribute src = FindAttribute(tag, "src");
  if (!src.found()) return {};
  const auto path = Resolve(src.value, directory);
  // Only an absolute file name reaches the view as it was checked: the view reads any other
  // (an empty one included) against its own directory.
  if (!path || path->empty() || path->front() != '/' || path->size() > kMaxAttributeBytes ||
      path->find(':') != std::string::npos) {
    return {};
  }
  const std::optional<ImageSize> file = imageOk(*path);
  if (!file) return {};
  std::string kept = WithValue(tag, src, file->source.empty() ? *path : file->source);
  // The view copies the image at the page's size only when both sides are given.
  const Attribute width = FindAttribute(kept, "width");
  const Attribute height = FindAttribute(kept, "height");
  ImageSize shown;
  if (width.found() && height.found()) {
    shown = ImageSize{PlainPixels(width), PlainPixels(height)};
    if (shown.width < 0 || shown.height < 0 || shown.width > kMaxImageSide ||
        shown.height > kMaxImageSide) {
      kept = WithValue(kept, width, "");
      kept = WithValue(kept, FindAttribute(kept, "height"), "");
      shown = ImageSize{};
    }
  }
  if (!budget.Take(*path, *file, shown)) return {};
  return kept;
}

// The tag as the page keeps it: images checked, links made absolute, the structure within its
// bounds; empty to leave it out.
std::string Rewrite(const std::string& tag, const std::string& directory, const ImageCheck& imageOk,
                    ImageBudget& budget, PageBounds& bounds) {
  // The view would read a value whose quote is still open on into the page.
  if (HasOpenQuote(tag)) return {};
  const std::string name = TagName(tag);
  std::string kept;
  if (name == "img") {
    kept = KeepImage(tag, directory, imageOk, budget);
  } else if (name == "a") {
    kept = tag;
    const Attribute href = FindAttribute(tag, "href");
    if (href.found()) {
      const auto target = Resolve(href.value, directory);
      if (target && target->size() <= kMaxAttributeBytes) kept = WithValue(tag, href, *target);
    }
  } else {
    kept = bounds.Keep(tag);
  }
  return WithValuesCut(kept, kMaxAttributeBytes);
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, long limit) {
  return limit < 0 ? std::nullopt : ReadWhole(path, static_cast<std::size_t>(limit));
}

std::optional<ImageSize> ShowableImage(const std::string& bytes) {
  std::optional<ImageSize> size = DecodedImageSize(bytes);
  if (!size || size->width <= 0 || size->height <= 0 || size->width > kMaxImageSide ||
      size->height > kMaxImageSide || size->width * size->height > kMaxImagePixels) {
    return std::nullopt;
  }
  return size;
}

std::optional<ImageSize> ShowableImageSize(const std::string& path) {
  // The whole file: a JPEG's frame header may follow large metadata segments, and a GIF's
  // images are anywhere in it.
  const auto bytes = ReadWhole(path, static_cast<std::size_t>(kMaxImageBytes));
  return bytes ? ShowableImage(*bytes) : std::nullopt;
}

std::string PrepareHelpPage(const std::string& file, const std::string& directory,
                            const ImageCheck& imageOk) {
  // The view takes the page as a C string: it ends at the first NUL byte, and so does what it
  // is given, so that every name the reader checked is the name the view reads.
  const std::string html = file.substr(0, file.find('\0'));
  ImageBudget budget;
  PageBounds bounds;
  std::string out;
  out.reserve(html.size() + html.size() / kMaxTextRun + 16);
  bool pre = false;
  bool title = false;
  std::size_t run = 0;  // bytes since the last break the viewer may draw apart
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    if (c == '<') {
      const bool comment = html.compare(i, 4, "<!--") == 0;
      // As the view reads it, a comment's end is looked for after its "<!--".
      const std::size_t close = comment ? html.find("-->", i + 4) : html.find('>', i);
      const std::size_t end = close == std::string::npos ? html.size() : close + (comment ? 3 : 1);
      // Comments are left out: the view's table layout reads the tags inside them as tags. The
      // view shows nothing after a comment that does not end, and neither does the page.
      if (comment) {
        if (close == std::string::npos) break;
        i = end;
        continue;
      }
      // A tag the page does not end shows nothing; left out, it cannot run into what follows.
      if (close == std::string::npos) break;
      const std::string tag = html.substr(i, end - i);
      const std::string name = TagName(tag);
      if (name == "pre") pre = true;
      if (name == "/pre") pre = false;
      if (name == "title") title = true;
      if (name == "/title") title = false;
      out += Rewrite(tag, directory, imageOk, budget, bounds);
      run = 0;  // a tag ends the run of text drawn at once
      i = end;
      continue;
    }
    if (!IsSpace(c)) out += bounds.BeforeText();
    const bool breaks = c == '\n' || (!pre && IsSpace(c));
    if (breaks) {
      run = 0;
    } else if (run >= kMaxTextRun && !base::IsUtf8Continuation(c) && c != ';') {
      out += '\n';
      run = 0;
    }
    // An '&' that starts no whole character reference is written as "&amp;": the view takes
    // "&#65" for a reference too, then skips to the next ';' wherever it is (into a tag, or past
    // the page's end). The title is shown as written, so there such an '&' before '#' goes.
    if (c == '&' && !EntityAt(html, i)) {
      if (!title) {
        out += "&amp;";
      } else if (html.compare(i, 2, "&#") != 0) {
        out += c;
      }
    } else {
      out += c;
    }
    ++run;
    ++i;
  }
  return out + bounds.Finish();
}

}  // namespace platform::fltk
