#include "platform/drivers/fltk/rgba_image.h"

#include <cstddef>
#include <utility>

namespace platform::fltk {

std::unique_ptr<Fl_RGB_Image> MakeIconImage(const std::vector<std::uint32_t>& rgba, int factor) {
  constexpr std::size_t kPixels = static_cast<std::size_t>(kIconSize) * kIconSize;
  // Checked before allocating: with the exact pixel count and a positive factor, the index below
  // stays inside `rgba`.
  if (rgba.size() != kPixels || factor < 1) return nullptr;
  const int side = kIconSize * factor;  // factor is a small whole scale (1 to 10)
  auto* bytes = new uchar[static_cast<std::size_t>(side) * side * 4];
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Integer division repeats pixels: with factor 2, output columns 4 and 5 both read source
      // column 2.
      const std::uint32_t p = rgba[static_cast<std::size_t>(y / factor) * kIconSize + x / factor];
      uchar* out = bytes + (static_cast<std::size_t>(y) * side + x) * 4;
      out[0] = static_cast<uchar>(p >> 24);
      out[1] = static_cast<uchar>(p >> 16);
      out[2] = static_cast<uchar>(p >> 8);
      out[3] = static_cast<uchar>(p);
    }
  }
  auto image = std::make_unique<Fl_RGB_Image>(bytes, side, side, 4);
  image->alloc_array = 1;  // the image deletes `bytes`
  return image;
}

std::vector<std::unique_ptr<Fl_RGB_Image>> MakeSizeIconImages(
    const std::vector<IconRgbaSize>& sizes) {
  // Larger than any icon a window manager shows, and small enough for the toolkit's int sizes.
  constexpr int kMaxSize = 1024;
  std::vector<std::unique_ptr<Fl_RGB_Image>> out;
  for (const IconRgbaSize& size : sizes) {
    if (size.size <= 0 || size.size > kMaxSize || size.rgba.data() == nullptr ||
        size.rgba.size() != static_cast<std::size_t>(size.size) * size.size * 4) {
      continue;
    }
    // The pixels were decoded when the program was built, so no image library runs at start.
    out.push_back(std::make_unique<Fl_RGB_Image>(size.rgba.data(), size.size, size.size, 4));
  }
  return out;
}

}  // namespace platform::fltk
