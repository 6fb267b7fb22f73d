#include "core/utc_clock.h"

#include <time.h>

#include <utility>

namespace {
UtcSource& Source() {
  static UtcSource source;
  return source;
}
}  // namespace

void SetUtcSource(UtcSource source) {
  Source() = std::move(source);
}

std::chrono::sys_seconds UtcNow() {
  if (Source()) return Source()();
  // The system clock keeps UTC on this platform. It is read as seconds and nanoseconds: the
  // standard clock's 64-bit count of nanoseconds ends in April 2262.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return std::chrono::sys_seconds{std::chrono::seconds{now.tv_sec}};
}
