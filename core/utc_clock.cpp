#include "core/utc_clock.h"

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
  // The system clock keeps UTC on this platform.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}
