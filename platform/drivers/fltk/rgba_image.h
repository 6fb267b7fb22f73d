// FLTK images made from the layer's 32 x 32 icons (0xRRGGBBAA pixels, rows top to bottom)
// and from its full-colour PNG sizes.
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

// An image that owns its pixel buffer; null unless `rgba` holds exactly kIconSize x kIconSize
// pixels. With `factor` above 1 each pixel becomes a block of factor x factor pixels (the image
// is that many times larger, and as sharp).
std::unique_ptr<Fl_RGB_Image> MakeIconImage(const std::vector<std::uint32_t>& rgba, int factor = 1);

// The PNG sizes of an icon as 8-bit RGBA images, in their order; a PNG that does not decode to
// a size x size image is left out.
std::vector<std::unique_ptr<Fl_RGB_Image>> MakePngIconImages(const std::vector<IconPng>& pngs);

}  // namespace platform::fltk
