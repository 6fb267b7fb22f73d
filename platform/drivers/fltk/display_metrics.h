// The metrics this driver reports to the model: the layer's values for the display.
#pragma once

#include "platform/drivers/driver.h"

namespace platform::fltk {

// Found once, after the X display is open.
const Metrics& TheDisplayMetrics();

}  // namespace platform::fltk
