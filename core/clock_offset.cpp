/*
 * Turns fractional hours into whole minutes, adds the daylight hour as a duration, and separately
 * formats a duration as signed UTC text.
 */
#include "core/clock_offset.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int OffsetMinutes(float offsetHours) {
  // Exact in double: fmod is exact, and a float's fraction times 60 needs at most 30 bits.
  double offset = std::isfinite(offsetHours) ? static_cast<double>(offsetHours) : 0.0;
  if (offset >= 24.0 || offset <= -24.0) offset = std::fmod(offset, 24.0);   // -24 < offset < 24
  const int wholeHours = static_cast<int>(offset);                           // -23..23
  // Both casts truncate toward zero, so the parts share a sign: -3.5 gives -3 and -30, together
  // -210.
  const int offsetMinutes = static_cast<int>((offset - wholeHours) * 60.0);  // -59..59
  return wholeHours * 60 + offsetMinutes;
}

std::chrono::seconds FixedOffset(float offsetHours, bool daylightFlag) {
  // The hour is added after the reduction and not wrapped, so the result can reach 1499 minutes.
  return std::chrono::minutes{OffsetMinutes(offsetHours) + (daylightFlag ? 60 : 0)};
}

UtcOffsetText UtcOffsetName(std::chrono::seconds offset) {
  // Dividing the magnitude keeps minus signs out of the fields: -12600 gives 03:30.
  const long long total = std::llabs(offset.count());
  const char sign = offset.count() < 0 ? '-' : '+';
  UtcOffsetText name{};
  if (total % 60 != 0) {
    std::snprintf(name.text, sizeof name.text, "UTC%c%02lld:%02lld:%02lld", sign, total / 3600,
                  total / 60 % 60, total % 60);
  } else {
    std::snprintf(name.text, sizeof name.text, "UTC%c%02lld:%02lld", sign, total / 3600,
                  total / 60 % 60);
  }
  return name;
}
