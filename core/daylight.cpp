#include "core/daylight.h"

using namespace std::chrono;

namespace {

// Years the calendar types can hold, kept clear of their limits.
bool UsableYear(year y) {
  return y.ok() && y > year::min() + years{2} && y < year::max() - years{2};
}

local_seconds LocalStandardTime(sys_seconds utc, int hoursWest) {
  return local_seconds{utc.time_since_epoch()} - hours{hoursWest};
}

// The fixed calendar of the convention, judged on local standard time: every day of May to
// September; April from 02:00 on its first Sunday (before 1987: its last Sunday); October up
// to 01:59:59 on its last Sunday; never in the other months.
bool ClassicDaylightAt(local_seconds standardTime) {
  const local_days day = floor<days>(standardTime);
  const year_month_day date{day};
  if (!UsableYear(date.year())) return false;
  const month m = date.month();
  if (m >= May && m <= September) return true;
  if (m == April) {
    const year_month_day start = date.year() < year{1987}
                                     ? year_month_day{date.year() / April / Sunday[last]}
                                     : year_month_day{date.year() / April / Sunday[1]};
    return standardTime >= local_days{start} + hours{2};
  }
  if (m == October) {
    const local_days end{date.year() / October / Sunday[last]};
    return standardTime < end + hours{2};
  }
  return false;
}

}  // namespace

local_days RuleDate(const TransitionRule& rule, year y) {
  switch (rule.kind) {
    case TransitionRule::Kind::kMonthWeekDay: {
      const month m{static_cast<unsigned>(rule.month)};
      const weekday wd{static_cast<unsigned>(rule.weekday)};
      if (rule.week == 5) return local_days{y / m / wd[last]};
      return local_days{y / m / wd[static_cast<unsigned>(rule.week)]};
    }
    case TransitionRule::Kind::kJulian: {
      // February 29 is never counted: from March on a leap year's days move up by one.
      int shift = (y.is_leap() && rule.day >= 60) ? 1 : 0;
      return local_days{y / January / 1} + days{rule.day - 1 + shift};
    }
    case TransitionRule::Kind::kDayOfYear:
      return local_days{y / January / 1} + days{rule.day};
  }
  return local_days{y / January / 1};
}

namespace {

// Daylight time by explicit rules: from the start switch (local standard time) to the end
// switch (local daylight time) of the UTC instant's year, or outside them when the start falls
// after the end, as in the southern hemisphere.
bool RulesDaylightAt(const DaylightRules& rules, int hoursWest, sys_seconds utc) {
  // The switches of the UTC instant's year alone, as the C library and Python read the rules:
  // daylight time between them, or, when the start comes after the end (the southern
  // hemisphere, or switch times that push the start back into the year before and the end on
  // into the next), outside them.
  const year y = year_month_day{floor<days>(utc)}.year();
  if (!UsableYear(y)) return false;
  const local_seconds startLocal = RuleDate(rules.start, y) + seconds{rules.start.seconds};
  const local_seconds endLocal = RuleDate(rules.end, y) + seconds{rules.end.seconds};
  const sys_seconds start = sys_seconds{startLocal.time_since_epoch()} + hours{hoursWest};
  const sys_seconds end =
      sys_seconds{endLocal.time_since_epoch()} + seconds{rules.daylightSecondsWest};
  if (start < end) return start <= utc && utc < end;
  return !(end <= utc && utc < start);
}

}  // namespace

bool DaylightInEffect(const LocalZone& zone, sys_seconds utc) {
  if (!zone.hasDaylight) return false;
  if (zone.rules) return RulesDaylightAt(*zone.rules, zone.hoursWest, utc);
  return ClassicDaylightAt(LocalStandardTime(utc, zone.hoursWest));
}
