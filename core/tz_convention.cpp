#include "core/tz_convention.h"

#include "base/ascii.h"

namespace {

// Hours beyond this are read as this: far past any real zone, and safe in all arithmetic.
constexpr int kMaxHoursWest = 100'000;

}  // namespace

bool StartsAsConvention(std::string_view v) {
  if (v.size() < 4 || !base::IsAsciiLetter(v[0]) || !base::IsAsciiLetter(v[1]) ||
      !base::IsAsciiLetter(v[2]))
    return false;
  const std::size_t digit = (v[3] == '+' || v[3] == '-') ? 4 : 3;
  return digit < v.size() && base::IsAsciiDigit(v[digit]);
}

LocalZone ZoneFromTz(std::optional<std::string_view> value) {
  LocalZone zone;  // the default: 5 hours west, daylight time
  // The names alone, without the hour number, are UTC to the C library and the database both;
  // they are the usual value on servers and in containers.
  // A CR left by a CR LF line end of the settings file does no harm here either.
  if (value && (*value == "UTC" || *value == "GMT" || *value == "UTC\r" || *value == "GMT\r")) {
    zone.hoursWest = 0;
    zone.hasDaylight = false;
    return zone;
  }
  if (!value || !StartsAsConvention(*value)) return zone;
  std::string_view v = *value;

  std::size_t i = 3;
  bool negative = false;
  if (v[i] == '+' || v[i] == '-') {
    negative = (v[i] == '-');
    ++i;
  }
  int hours = 0;
  for (; i < v.size() && base::IsAsciiDigit(v[i]); ++i) {
    if (hours < kMaxHoursWest) hours = hours * 10 + (v[i] - '0');
  }
  if (hours > kMaxHoursWest) hours = kMaxHoursWest;
  zone.hoursWest = negative ? -hours : hours;

  // The daylight name starts at the first letter after the number.
  while (i < v.size() && !base::IsAsciiLetter(v[i])) ++i;
  zone.hasDaylight = i + 3 <= v.size() && base::IsAsciiLetter(v[i]) &&
                     base::IsAsciiLetter(v[i + 1]) && base::IsAsciiLetter(v[i + 2]);
  if (!zone.hasDaylight) return zone;
  while (i < v.size() && base::IsAsciiLetter(v[i])) ++i;
  zone.rules = ParseDaylightRules(v.substr(i), zone.hoursWest);
  return zone;
}
