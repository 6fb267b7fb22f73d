// The icon as PNG files for the desktop (the hicolor theme's 16, 32, 48 and 64 pixel sizes).
// Build-time tool code: standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/tools/icon_source.h"

namespace iconc {

// The image with the most colours (the one a desktop shows), or null when there is none.
const SourceImage* RichestImage(const SourceIcon& icon);

// An image as RGBA pixels (0xRRGGBBAA, rows top to bottom), resampled
// to size x size by area averaging, so that every source pixel counts by the share of each
// output pixel it covers (transparent pixels count as transparent, not as black).
std::vector<std::uint32_t> ScaledRgba(const SourceImage& image, int size);

// A PNG file (8-bit RGBA, no interlace) of width x height pixels. The image data is stored
// uncompressed in the zlib stream: the files are small, and no library is needed.
std::string EncodePng(const std::vector<std::uint32_t>& rgba, int width, int height);

}  // namespace iconc
