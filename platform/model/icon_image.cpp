/*
 * Turns one icon resource into pixels in two independent ways. The first picks a palette image,
 * screens out missing arrays and other depths, then samples its mask and colour bits for each
 * output pixel. The second wraps ready-made RGBA bytes without copying, so those bytes must
 * outlive the returned spans.
 */
#include "platform/model/icon_image.h"

namespace platform::model {
namespace {

bool Usable(const IconImage& img) {
  if (img.width <= 0 || img.height <= 0 || img.pixels == nullptr || img.mask == nullptr ||
      img.palette == nullptr) {
    return false;
  }
  if (img.bitsPerPixel != 1 && img.bitsPerPixel != 4) return false;
  return img.colorCount >= 2;
}

int PaletteIndex(const IconImage& img, int x, int y) {
  // Rows fill whole bytes: 5 pixels at 4 bits take (20 + 7) / 8 = 3 bytes.
  const int rowBytes = (img.width * img.bitsPerPixel + 7) / 8;
  const BYTE b = img.pixels[y * rowBytes + (x * img.bitsPerPixel) / 8];
  if (img.bitsPerPixel == 4) return (x % 2 == 0) ? (b >> 4) : (b & 0x0F);
  // The leftmost pixel is the highest bit: x = 10 reads bit 5 of the row's second byte.
  return (b >> (7 - x % 8)) & 1;
}

bool Transparent(const IconImage& img, int x, int y) {
  const int rowBytes = (img.width + 7) / 8;
  return ((img.mask[y * rowBytes + x / 8] >> (7 - x % 8)) & 1) != 0;
}

}  // namespace

std::vector<std::uint32_t> IconToRgba(const IconResource& icon) {
  const IconImage* best = nullptr;
  for (int i = 0; icon.images != nullptr && i < icon.count; ++i) {
    const IconImage& img = icon.images[i];
    // The strict comparison keeps the earlier of two images with equal colour counts.
    if (Usable(img) && (best == nullptr || img.colorCount > best->colorCount)) best = &img;
  }
  if (best == nullptr) return {};
  const IconImage& img = *best;
  std::vector<std::uint32_t> out(kIconSize * kIconSize, 0);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      // Nearest neighbour, for an image that is not 32 x 32.
      const int sx = x * img.width / kIconSize;
      const int sy = y * img.height / kIconSize;
      // A set mask bit leaves the pixel 0, whose alpha is 0 too.
      if (Transparent(img, sx, sy)) continue;
      const int index = PaletteIndex(img, sx, sy);
      // A 4-bit image's palette has 16 entries, a 1-bit image's at least its 2 colours.
      if (img.bitsPerPixel == 1 && index >= img.colorCount) continue;
      const COLORREF c = img.palette[index];
      // COLORREF keeps red in its low byte, so the order is reversed: 0x00FF8000 becomes
      // 0x0080FFFF, opaque.
      const std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
      out[static_cast<size_t>(y * kIconSize + x)] = (r << 24) | (g << 16) | (b << 8) | 0xFF;
    }
  }
  return out;
}

std::vector<IconRgbaSize> IconToRgbaSizes(const IconResource& icon) {
  // Larger than any icon a window manager shows: a bad size is left out, never overflowed.
  constexpr int kMaxSize = 1024;
  std::vector<IconRgbaSize> out;
  for (int i = 0; icon.rgbaImages != nullptr && i < icon.rgbaCount; ++i) {
    const IconRgbaImage& image = icon.rgbaImages[i];
    if (image.size <= 0 || image.size > kMaxSize || image.rgba == nullptr) continue;
    const auto bytes = static_cast<std::size_t>(image.size) * image.size * 4;
    out.push_back(IconRgbaSize{image.size, std::span<const std::uint8_t>(image.rgba, bytes)});
  }
  return out;
}

}  // namespace platform::model
