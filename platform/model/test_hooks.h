// Hooks that let tests reach states a real run reaches only rarely.
#pragma once

#include <functional>

#include "platform/api/system_clock.h"

namespace platform {

// The number of timers the process may have at once (16 unless changed; reset by UseDriver).
inline constexpr int kDefaultTimerLimit = 16;
void SetTimerLimitForTesting(int limit);

// Answers GetClockStatus in place of the kernel (an empty function: the kernel again; reset by
// UseDriver). The source fills the status and returns TRUE, or returns FALSE for a refusal.
using ClockStatusSource = std::function<BOOL(CLOCKSTATUS*)>;
void SetClockStatusForTesting(ClockStatusSource source);

// Calls `observer` at each GetUtcSeconds, before it reads the driver's clock (an empty
// function: nothing; reset by UseDriver).
void OnClockReadForTesting(std::function<void()> observer);

}  // namespace platform
