// Whether daylight time is in effect in the user's zone at a UTC instant.
#pragma once

#include <chrono>

#include "core/daylight_rules.h"
#include "core/tz_convention.h"

// The fixed calendar of the convention, judged on local standard time: every day of May to
// September; April from 02:00 on its first Sunday (before 1987: its last Sunday); October up
// to 01:59:59 on its last Sunday; never in the other months.
bool ClassicDaylightAt(std::chrono::local_seconds standardTime);

// The local day a rule names in `year` (day n = 365 of a common year is January 1 after it).
std::chrono::local_days RuleDate(const TransitionRule& rule, std::chrono::year year);

// Daylight time by explicit rules: from the start switch (local standard time) to the end
// switch (local daylight time) of the UTC instant's year, or outside them when the start falls
// after the end, as in the southern hemisphere.
bool RulesDaylightAt(const DaylightRules& rules, int hoursWest, std::chrono::sys_seconds utc);

// The local daylight flag of a zone at a UTC instant.
bool DaylightInEffect(const LocalZone& zone, std::chrono::sys_seconds utc);
