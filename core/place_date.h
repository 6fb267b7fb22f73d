// The date at the place shown and its zone, as the clock's tooltip says them:
// "Monday 21 December 2026, NZDT (UTC+13:00)".
#pragma once

#include <chrono>
#include <string_view>

// What the date is made of at one instant (PlaceClockAt gives them at each paint, cheaply; the
// text is made from them only when the tooltip wants it).
struct PlaceDateParts {
  std::chrono::sys_seconds local;  // the place's time, counted as if it were UTC
  std::chrono::seconds offset{};   // from UTC, the user's daylight hour included where it counts
  std::string_view abbreviation;   // the zone's ("NZDT", "+0545"); empty for a fixed offset
  std::string_view notes;          // why a zone named cannot be used, one a line; or empty
};

// Weekday, day, month and year at the place in the user's language (LongDate), then its zone:
// the zone's abbreviation and its offset from UTC (UtcOffsetName). An abbreviation that is itself
// an offset ("+0545") is left out. The notes follow, each on a line of its own. Valid UTF-8, at
// most 191 bytes.
struct PlaceDateText {
  char text[192];
};

// The text of `parts`, made again only when the place's day, offset, abbreviation or notes
// differ from the last call's: asked once a second, it is made once a day.
PlaceDateText PlaceDate(const PlaceDateParts& parts);
