// The size of the image the toolkit's decoders make of an image file's bytes, read by their
// own rules, so that what is checked is what is decoded. Standard library only.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform::fltk {

// Progressive JPEG scans in one file: each scan makes the decoder go over the whole image.
inline constexpr int kMaxJpegScans = 100;

// An image's width and height in pixels, and the name the view reads it by when that is not
// the name of its file (a copy of the checked bytes in memory).
struct ImageSize {
  ImageSize() = default;
  ImageSize(long w, long h, std::string from = {}) : width(w), height(h), source(std::move(from)) {}
  long width = 0;
  long height = 0;
  std::string source;
};

// The width and height of the picture the decoder would allocate for `bytes`, a PNG, GIF,
// JPEG or BMP file; nothing for another format, and for a file the decoder would read past
// its end or refuse (truncated, malformed, too many scans, no pixels):
// - GIF: the logical screen and every image descriptor's place and size. The decoder skips
//   any byte that starts no extension or image (a trailer before an image included), so every
//   image in the file counts, and each one's blocks must be whole.
// - JPEG: the markers as the decoder finds them: bytes other than a marker are skipped, as are
//   fill bytes, stuffed zeros and the markers without a length (RSTn, TEM); the first frame
//   gives the size; a second frame or start of image, a scan before the frame, more than
//   kMaxJpegScans scans, or no end of image refuse the file.
// - PNG: its IHDR chunk; BMP: its header.
std::optional<ImageSize> DecodedImageSize(const std::string& bytes);

}  // namespace platform::fltk
