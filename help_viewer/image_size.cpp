#include "help_viewer/image_size.h"

#include <algorithm>
#include <cstdint>

namespace platform::fltk {
namespace {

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
unsigned Byte(const std::string& s, std::size_t at) {
  return static_cast<unsigned char>(s[at]);
}

// Skips the data sub-blocks at `at` (each a length byte and that many bytes, up to a block of
// length 0); false when the file ends first.
bool SkipSubBlocks(const std::string& h, std::size_t* at) {
  while (*at < h.size()) {
    const std::size_t length = Byte(h, *at);
    *at += 1 + length;
    if (length == 0) return true;
  }
  return false;
}

std::optional<ImageSize> Gif(const std::string& h) {
  if (h.size() < 13) return std::nullopt;
  ImageSize size{Little(h, 6, 2), Little(h, 8, 2)};
  std::size_t at = 13;
  const unsigned flags = Byte(h, 10);
  if (flags & 0x80) at += 3u << ((flags & 7) + 1);  // the global colour table
  bool image = false;
  while (at < h.size()) {
    const unsigned block = Byte(h, at);
    if (block == 0x21) {  // an extension: its label, then its sub-blocks
      at += 2;
      if (!SkipSubBlocks(h, &at)) return std::nullopt;
    } else if (block == 0x2C) {  // an image descriptor
      if (at + 10 > h.size()) return std::nullopt;
      const long width = Little(h, at + 5, 2), height = Little(h, at + 7, 2);
      if (width == 0 || height == 0) return std::nullopt;
      size.width = std::max<long>(size.width, Little(h, at + 1, 2) + width);
      size.height = std::max<long>(size.height, Little(h, at + 3, 2) + height);
      const unsigned local = Byte(h, at + 9);
      at += 10;
      if (local & 0x80) at += 3u << ((local & 7) + 1);  // its local colour table
      if (at >= h.size()) return std::nullopt;
      const unsigned codeSize = Byte(h, at);  // the LZW minimum code size
      if (codeSize < 1 || codeSize > 11) return std::nullopt;
      at += 1;
      if (!SkipSubBlocks(h, &at)) return std::nullopt;
      image = true;
    } else {
      at += 1;  // the decoder skips it: a trailer, or a stray byte
    }
  }
  if (!image) return std::nullopt;
  return size;
}

bool IsFrame(unsigned marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> Jpeg(const std::string& h) {
  std::size_t at = 2;  // after the start of image
  std::optional<ImageSize> frame;
  int scans = 0;
  for (;;) {
    // The next marker: whatever is not 0xFF is skipped (entropy-coded data, stray bytes), then
    // the fill bytes; a zero after 0xFF is a stuffed byte of data.
    while (at < h.size() && Byte(h, at) != 0xFF) ++at;
    while (at < h.size() && Byte(h, at) == 0xFF) ++at;
    if (at >= h.size()) return std::nullopt;  // no end of image: truncated
    const unsigned marker = Byte(h, at++);
    if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
    if (marker == 0xD9) break;                // the end of image
    if (marker == 0xD8) return std::nullopt;  // a second start of image
    if (at + 2 > h.size()) return std::nullopt;
    const std::size_t length = Big(h, at, 2);
    if (length < 2 || at + length > h.size()) return std::nullopt;
    if (IsFrame(marker)) {
      if (frame || length < 8) return std::nullopt;
      const long height = Big(h, at + 3, 2), width = Big(h, at + 5, 2);
      if (width == 0 || height == 0) return std::nullopt;  // a height given later (DNL)
      frame = ImageSize{width, height};
    } else if (marker == 0xDA) {  // a start of scan
      if (!frame || ++scans > kMaxJpegScans) return std::nullopt;
    }
    at += length;
  }
  if (!frame || scans == 0) return std::nullopt;
  return frame;
}

std::optional<ImageSize> HeaderSize(const std::string& h) {
  if (h.size() >= 24 && h.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
      h.compare(12, 4, "IHDR") == 0) {
    return ImageSize{Big(h, 16, 4), Big(h, 20, 4)};
  }
  if (h.compare(0, 6, "GIF87a") == 0 || h.compare(0, 6, "GIF89a") == 0) return Gif(h);
  if (h.size() >= 26 && h.compare(0, 2, "BM") == 0) {
    const auto rows = static_cast<std::int32_t>(Little(h, 22, 4));
    return ImageSize{static_cast<std::int32_t>(Little(h, 18, 4)),
                     rows < 0 ? -static_cast<long>(rows) : rows};
  }
  if (h.size() >= 4 && Byte(h, 0) == 0xFF && Byte(h, 1) == 0xD8) return Jpeg(h);
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> DecodedImageSize(const std::string& bytes) {
  std::optional<ImageSize> size = HeaderSize(bytes);
  if (size && (size->width <= 0 || size->height <= 0)) return std::nullopt;  // no picture
  return size;
}

}  // namespace platform::fltk
