#include "core/daylight.h"

#include <algorithm>
#include <array>

using namespace std::chrono;

namespace {

// Years the calendar types can hold, kept clear of their limits.
bool UsableYear(year y) {
  return y.ok() && y > year::min() + years{2} && y < year::max() - years{2};
}

local_seconds LocalStandardTime(sys_seconds utc, int hoursWest) {
  return local_seconds{utc.time_since_epoch()} - hours{hoursWest};
}

}  // namespace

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

bool RulesDaylightAt(const DaylightRules& rules, int hoursWest, sys_seconds utc) {
  const year y = year_month_day{floor<days>(LocalStandardTime(utc, hoursWest))}.year();
  if (!UsableYear(y)) return false;

  // The switches of the years around this one, as UTC instants; the latest one not after
  // `utc` decides. Times of up to 167 hours move a switch at most a week into the next year.
  struct Switch {
    sys_seconds at;
    bool starts;
  };
  std::array<Switch, 8> switches{};
  std::size_t n = 0;
  for (year each = y - years{2}; each <= y + years{1}; ++each) {
    const local_seconds start = RuleDate(rules.start, each) + seconds{rules.start.seconds};
    const local_seconds end = RuleDate(rules.end, each) + seconds{rules.end.seconds};
    switches[n++] = {sys_seconds{start.time_since_epoch()} + hours{hoursWest}, true};
    switches[n++] = {sys_seconds{end.time_since_epoch()} + seconds{rules.daylightSecondsWest},
                     false};
  }
  // At equal instants the start wins, so that an end and a start at the same moment (a zone
  // on daylight time all year) leave daylight time on.
  std::sort(switches.begin(), switches.end(), [](const Switch& a, const Switch& b) {
    return a.at != b.at ? a.at < b.at : (!a.starts && b.starts);
  });
  bool inDaylight = false;
  for (const Switch& s : switches) {
    if (s.at > utc) break;
    inDaylight = s.starts;
  }
  return inDaylight;
}

bool DaylightInEffect(const LocalZone& zone, sys_seconds utc) {
  if (!zone.hasDaylight) return false;
  if (zone.rules) return RulesDaylightAt(*zone.rules, zone.hoursWest, utc);
  return ClassicDaylightAt(LocalStandardTime(utc, zone.hoursWest));
}
