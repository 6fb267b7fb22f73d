// Our own addition to the platform: the system clock as a program that shows the time reads
// it. The time now comes from the clock the timers keep, so a paint at a timer's tick reads the
// second the tick was for; the clock's status is what the system knows of its accuracy, so the
// program can say when the time may be wrong.
#pragma once

#include <cstdint>

#include "platform/api/win_api.h"

using LONGLONG = std::int64_t;

// The whole seconds since 1970-01-01 00:00:00 UTC now (the system clock keeps UTC), rounded
// down, so an instant before 1970 counts as the second it falls in.
LONGLONG GetUtcSeconds();

// The system clock's status.
struct CLOCKSTATUS {
  BOOL synchronised;              // a time service keeps the clock in step
  LONGLONG maxErrorMicroseconds;  // the system's bound on the clock's error (0 or less: none)
};

// Fills `status` with the system clock's status now. Returns FALSE, leaving it as it was, when
// the system does not tell (a sandbox that refuses the question) or `status` is null.
BOOL GetClockStatus(CLOCKSTATUS* status);
