// Help files made safe to show: the viewer reads only regular files of a bounded size, shows
// only images whose size it has checked, and never asks the toolkit to draw a run of text longer
// than one X request carries. Standard library and POSIX only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "help_viewer/image_size.h"

namespace platform::fltk {

// The longest run of text the viewer draws at once: a word outside <PRE>, a line inside it.
inline constexpr std::size_t kMaxTextRun = 256;
// Bounds on what the viewer reads: a page, an image file, an image's sides and its pixels.
inline constexpr long kMaxPageBytes = 4L << 20;
inline constexpr long kMaxImageBytes = 8L << 20;
inline constexpr int kMaxImageSide = 4096;
inline constexpr long kMaxImagePixels = 16L << 20;
// The memory the decoded images of one page may take, at 4 bytes a pixel, the copies the view
// makes at a size the page gives (WIDTH and HEIGHT) included.
inline constexpr long kMaxPageImageBytes = 64L << 20;

// The whole of a regular file of at most `limit` bytes; nothing for anything else (a FIFO, a
// device, a directory, a larger file). Never blocks on opening.
std::optional<std::string> ReadRegularFile(const std::string& path, long limit);

// The size of the image that `bytes`, a PNG, GIF, JPEG or BMP file, decodes to
// (image_size.h) when it is within the bounds above, judged by the file itself, not the page;
// nothing for any other file.
std::optional<ImageSize> ShowableImage(const std::string& bytes);
// The same for the regular file at `path` of at most kMaxImageBytes.
std::optional<ImageSize> ShowableImageSize(const std::string& path);

// What PrepareHelpPage asks of each image the page names: its size when it may be shown, and
// the name the view is to read it by when that is not the file's own.
using ImageCheck = std::function<std::optional<ImageSize>(const std::string& path)>;

// `html` made safe for the view: relative image sources and links made absolute against
// `directory`; images that `imageOk` refuses, or that would take the page's decoded images past
// kMaxPageImageBytes, left out, and a WIDTH and HEIGHT that would have the view copy an image
// at more than kMaxImageSide emptied; tables, lists and font sizes kept within the bounds of
// page_bounds.h, attribute values cut to kMaxAttributeBytes; and long runs of text broken (a
// line break inside a word). Comments are left out, and so is everything after a comment or
// tag that does not end.
std::string PrepareHelpPage(const std::string& html, const std::string& directory,
                            const ImageCheck& imageOk);

}  // namespace platform::fltk
