// The FLTK 1.3 driver: real X11 windows.
#pragma once

#include <memory>
#include <string>

#include "platform/drivers/driver.h"

namespace platform {

// Opens the X display. Returns null and sets *error to one line of text when there is none.
std::unique_ptr<Driver> OpenFltkDriver(std::string* error);

}  // namespace platform
