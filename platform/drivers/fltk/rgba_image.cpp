#include "platform/drivers/fltk/rgba_image.h"

#include <png.h>

#include <climits>
#include <cstddef>
#include <utility>

namespace platform::fltk {

std::unique_ptr<Fl_RGB_Image> MakeIconImage(const std::vector<std::uint32_t>& rgba, int factor) {
  constexpr std::size_t kPixels = static_cast<std::size_t>(kIconSize) * kIconSize;
  if (rgba.size() != kPixels || factor < 1) return nullptr;
  const int side = kIconSize * factor;  // factor is a small whole scale (1 to 10)
  auto* bytes = new uchar[static_cast<std::size_t>(side) * side * 4];
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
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

std::vector<std::unique_ptr<Fl_RGB_Image>> MakePngIconImages(const std::vector<IconPng>& pngs) {
  std::vector<std::unique_ptr<Fl_RGB_Image>> out;
  for (const IconPng& png : pngs) {
    if (png.bytes.empty() || png.bytes.size() > static_cast<std::size_t>(INT_MAX)) continue;
    // libpng's own reader (which the font library loads anyway), into 8-bit RGBA: FLTK's PNG
    // image would load its image library, and the JPEG library with it, for the icons alone.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.bytes.data(), png.bytes.size()) == 0) {
      continue;
    }
    if (static_cast<int>(image.width) != png.size || static_cast<int>(image.height) != png.size) {
      png_image_free(&image);
      continue;
    }
    image.format = PNG_FORMAT_RGBA;
    auto pixels = std::make_unique<uchar[]>(PNG_IMAGE_SIZE(image));
    // The reader frees its state whether or not the pixels were read.
    if (png_image_finish_read(&image, nullptr, pixels.get(), 0, nullptr) == 0) continue;
    auto rgb = std::make_unique<Fl_RGB_Image>(pixels.release(), png.size, png.size, 4);
    rgb->alloc_array = 1;  // the image deletes the pixels
    out.push_back(std::move(rgb));
  }
  return out;
}

}  // namespace platform::fltk
