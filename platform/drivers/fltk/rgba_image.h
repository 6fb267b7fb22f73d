// FLTK images made from the layer's 32 x 32 icons (0xRRGGBBAA pixels, rows top to bottom)
// and from its full-colour sizes.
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

// The full-colour sizes of an icon as RGBA images over the sizes' own bytes (there for the whole
// run), in their order; a size whose bytes are not size x size x 4 is left out.
std::vector<std::unique_ptr<Fl_RGB_Image>> MakeSizeIconImages(
    const std::vector<IconRgbaSize>& sizes);

}  // namespace platform::fltk
