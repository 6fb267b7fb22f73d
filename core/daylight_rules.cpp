#include "core/daylight_rules.h"

#include "base/ascii.h"

namespace {

// Reads 1 to maxDigits digits; fails when there are none or more.
bool ReadNumber(std::string_view& s, int maxDigits, int& out) {
  int n = 0;
  int value = 0;
  while (!s.empty() && base::IsAsciiDigit(s.front())) {
    if (++n > maxDigits) return false;
    value = value * 10 + (s.front() - '0');
    s.remove_prefix(1);
  }
  out = value;
  return n > 0;
}

bool Take(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

// [+-]hh[:mm[:ss]] with hours up to maxHours, as seconds.
bool ReadClock(std::string_view& s, int maxHours, int& seconds) {
  bool negative = false;
  if (Take(s, '-')) {
    negative = true;
  } else {
    Take(s, '+');
  }
  int h = 0, m = 0, sec = 0;
  if (!ReadNumber(s, 3, h) || h > maxHours) return false;
  if (Take(s, ':')) {
    if (!ReadNumber(s, 2, m) || m > 59) return false;
    if (Take(s, ':') && (!ReadNumber(s, 2, sec) || sec > 59)) return false;
  }
  int total = h * 3600 + m * 60 + sec;
  seconds = negative ? -total : total;
  return true;
}

bool ReadRule(std::string_view& s, TransitionRule& rule) {
  if (Take(s, 'M')) {
    rule.kind = TransitionRule::Kind::kMonthWeekDay;
    if (!ReadNumber(s, 2, rule.month) || rule.month < 1 || rule.month > 12) return false;
    if (!Take(s, '.') || !ReadNumber(s, 1, rule.week) || rule.week < 1 || rule.week > 5)
      return false;
    if (!Take(s, '.') || !ReadNumber(s, 1, rule.weekday) || rule.weekday > 6) return false;
  } else if (Take(s, 'J')) {
    rule.kind = TransitionRule::Kind::kJulian;
    if (!ReadNumber(s, 3, rule.day) || rule.day < 1 || rule.day > 365) return false;
  } else {
    rule.kind = TransitionRule::Kind::kDayOfYear;
    if (!ReadNumber(s, 3, rule.day) || rule.day > 365) return false;
  }
  rule.seconds = 2 * 3600;
  // POSIX 2008 lets the time run from -167 to 167 hours, so a switch can name another day.
  if (Take(s, '/') && !ReadClock(s, 167, rule.seconds)) return false;
  return true;
}

bool OnlyBlanksLeft(std::string_view s) {
  // A CR left by CR LF line ends in the settings file, or trailing blanks, do no harm.
  for (char c : s) {
    if (c != '\r' && c != '\n' && c != ' ' && c != '\t') return false;
  }
  return true;
}

}  // namespace

std::optional<DaylightRules> ParseDaylightRules(std::string_view text, int hoursWest) {
  // Beyond the 24 hours POSIX allows, the text is no POSIX zone and its rules are not used.
  if (hoursWest > 24 || hoursWest < -24) return std::nullopt;
  DaylightRules rules;
  rules.daylightSecondsWest = hoursWest * 3600 - 3600;
  if (!text.empty() &&
      (text.front() == '+' || text.front() == '-' || base::IsAsciiDigit(text.front()))) {
    if (!ReadClock(text, 24, rules.daylightSecondsWest)) return std::nullopt;
  }
  if (!Take(text, ',')) return std::nullopt;
  if (!ReadRule(text, rules.start) || !Take(text, ',') || !ReadRule(text, rules.end))
    return std::nullopt;
  if (!OnlyBlanksLeft(text)) return std::nullopt;
  return rules;
}
