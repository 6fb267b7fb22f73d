// Start-up of the platform layer: which driver the model talks to.
#pragma once

#include "platform/drivers/driver.h"

namespace platform {

// Installs the driver that every window, timer and message box uses from now on, and resets
// the model to its initial state (no windows, classes, timers or modules). The driver must
// outlive its use; UseDriver(nullptr) detaches it again.
void UseDriver(Driver* driver);

}  // namespace platform
