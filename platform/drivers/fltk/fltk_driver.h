// The FLTK driver: real windows, X11 under FLTK 1.3, X11 or Wayland under FLTK 1.4.
#pragma once

#include <memory>
#include <string>

#include "platform/drivers/driver.h"

namespace platform {

// Opens the X display. Returns null and sets *error to one line of text when there is none.
std::unique_ptr<Driver> OpenFltkDriver(std::string* error);

}  // namespace platform
