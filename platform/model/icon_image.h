// Converts a compiled-in icon to the 32 x 32 RGBA pixels a driver shows (0xRRGGBBAA).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/resources.h"
#include "platform/api/win_api.h"
#include "platform/drivers/driver.h"

namespace platform::model {

// The image shown is the one with the most colours (the 16-colour one when there is one);
// the mask makes its pixels transparent. A malformed image (null arrays, a depth other than
// 1 or 4 bits, a palette too small) gives an empty result, never a bad read.
std::vector<std::uint32_t> IconToRgba(const IconResource& icon);

// The icon's full-colour sizes, the resources' own bytes; entries with no pixels or a size that
// is not positive are left out.
std::vector<IconRgbaSize> IconToRgbaSizes(const IconResource& icon);

}  // namespace platform::model
