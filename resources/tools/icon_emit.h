// Writes a parsed icon as C++ source: IconImage arrays of win_api.h and one IconResource.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/tools/icon_source.h"

namespace iconc {

// Packs the pixels (leftmost pixel in the high bits of a byte, each row padded to a whole
// byte), the mask (1 = transparent) and the palette (padded to 2^bits entries), and returns the
// text of a .cpp file that defines `const IconResource <variable>` with the icon's name.
// `sizes` are the icon's full-colour images, each size x size pixels of four bytes (red, green,
// blue, alpha), rows top to bottom.
struct RgbaImage {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};

std::string EmitIconSource(const SourceIcon& icon, const std::string& variable,
                           const std::string& header, const std::vector<RgbaImage>& sizes = {});

}  // namespace iconc
