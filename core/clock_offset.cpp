#include "core/clock_offset.h"

#include <cmath>

int OffsetMinutes(float offsetHours) {
  // Exact in double: fmod is exact, and a float's fraction times 60 needs at most 30 bits.
  double offset = std::isfinite(offsetHours) ? static_cast<double>(offsetHours) : 0.0;
  if (offset >= 24.0 || offset <= -24.0) offset = std::fmod(offset, 24.0);   // -24 < offset < 24
  const int wholeHours = static_cast<int>(offset);                           // -23..23
  const int offsetMinutes = static_cast<int>((offset - wholeHours) * 60.0);  // -59..59
  return wholeHours * 60 + offsetMinutes;
}
