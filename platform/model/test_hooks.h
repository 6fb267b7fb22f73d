// Hooks that let tests reach states a real run reaches only rarely.
#pragma once

namespace platform {

// The number of timers the process may have at once (16 unless changed; reset by UseDriver).
inline constexpr int kDefaultTimerLimit = 16;
void SetTimerLimitForTesting(int limit);

}  // namespace platform
