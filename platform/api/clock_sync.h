// Our own addition to the platform: what the system knows of its own clock's accuracy, so a
// program that shows the time can say when the time may be wrong.
#pragma once

#include <cstdint>

#include "platform/api/win_api.h"

using LONGLONG = std::int64_t;

struct CLOCKSYNC {
  BOOL synchronised;              // a time service keeps the clock in step
  LONGLONG maxErrorMicroseconds;  // the system's bound on the clock's error
};

// Fills `status` with the system clock's state now. Returns FALSE, leaving it as it was, when
// the system does not tell (a sandbox that refuses the question) or `status` is null.
BOOL GetClockSync(CLOCKSYNC* status);
