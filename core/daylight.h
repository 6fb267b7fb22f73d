// Whether daylight time is in effect in the user's zone at a UTC instant.
#pragma once

#include <chrono>

#include "core/daylight_rules.h"
#include "core/tz_convention.h"

// The local day a rule names in `year` (day n = 365 of a common year is January 1 after it).
std::chrono::local_days RuleDate(const TransitionRule& rule, std::chrono::year year);

// The local daylight flag of a zone at a UTC instant.
bool DaylightInEffect(const LocalZone& zone, std::chrono::sys_seconds utc);
