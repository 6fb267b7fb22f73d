// The TZ convention: what a TZ value says about the user's zone. Pure; reads no environment.
#pragma once

#include <optional>
#include <string_view>

#include "core/daylight_rules.h"

// A zone as the clock sees it. Without explicit rules, the zone's daylight time follows the
// fixed calendar of the convention (see daylight.h).
struct LocalZone {
  int hoursWest = 5;  // UTC = local standard time + hoursWest
  bool hasDaylight = true;
  std::optional<DaylightRules> rules;  // only when hasDaylight
};

// The zone a TZ value describes; std::nullopt stands for an absent TZ. Absent or malformed
// values (shorter than 4 characters, no three-letter name, no hour number after it) give
// the default zone, 5 hours west with daylight time; "UTC" and "GMT" alone are UTC.
LocalZone ZoneFromTz(std::optional<std::string_view> value);

// Whether a value begins as the convention does: three letters, then an hour number with an
// optional sign ("CET-1...", "EST5..."). ZoneFromTz reads anything else as the default zone.
bool StartsAsConvention(std::string_view value);
