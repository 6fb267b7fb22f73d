// The POSIX daylight rules that may follow the daylight name of a TZ value, and their reading.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// One switch of the daylight rules written after the daylight name (the POSIX forms).
struct TransitionRule {
  enum class Kind : std::uint8_t {
    kMonthWeekDay,  // Mm.w.d: day d (0 = Sunday) of week w (5 = last) of month m
    kJulian,        // Jn: day n of the year, 1-365, February 29 never counted
    kDayOfYear,     // n: day n of the year, 0-365, February 29 counted
  };
  Kind kind = Kind::kMonthWeekDay;
  int month = 0;           // 1-12, kMonthWeekDay only
  int week = 0;            // 1-5, kMonthWeekDay only
  int weekday = 0;         // 0-6, kMonthWeekDay only
  int day = 0;             // kJulian 1-365, kDayOfYear 0-365
  int seconds = 2 * 3600;  // local time of the switch after 00:00 of that day, -167 h to 167 h
};

// Explicit daylight rules: the start is given in local standard time, the end in local
// daylight time.
struct DaylightRules {
  TransitionRule start;
  TransitionRule end;
  int daylightSecondsWest = 0;  // the daylight offset, used only to place the end switch
};

// The rules written after the daylight name: an optional daylight offset, then ",start,end"
// (each Mm.w.d, Jn or n with an optional /[+-]hh[:mm[:ss]]). Nothing when `text` carries no
// rules or they are malformed; then the fixed calendar applies.
std::optional<DaylightRules> ParseDaylightRules(std::string_view text, int hoursWest);
