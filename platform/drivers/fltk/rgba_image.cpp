#include "platform/drivers/fltk/rgba_image.h"

#include <cstddef>

namespace platform::fltk {

std::unique_ptr<Fl_RGB_Image> MakeIconImage(const std::vector<std::uint32_t>& rgba) {
  constexpr std::size_t kPixels = static_cast<std::size_t>(kIconSize) * kIconSize;
  if (rgba.size() != kPixels) return nullptr;
  auto* bytes = new uchar[kPixels * 4];
  for (std::size_t i = 0; i < kPixels; ++i) {
    const std::uint32_t p = rgba[i];
    bytes[i * 4 + 0] = static_cast<uchar>(p >> 24);
    bytes[i * 4 + 1] = static_cast<uchar>(p >> 16);
    bytes[i * 4 + 2] = static_cast<uchar>(p >> 8);
    bytes[i * 4 + 3] = static_cast<uchar>(p);
  }
  auto image = std::make_unique<Fl_RGB_Image>(bytes, kIconSize, kIconSize, 4);
  image->alloc_array = 1;  // the image deletes `bytes`
  return image;
}

}  // namespace platform::fltk
