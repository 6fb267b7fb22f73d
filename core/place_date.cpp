#include "core/place_date.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/utf8.h"
#include "core/clock_state.h"
#include "core/locale_date.h"
#include "core/location_time.h"
#include "core/own_zone_note.h"
#include "core/place_zone.h"
#include "core/utc_clock.h"

using namespace std::chrono;

namespace {

// The long date in the user's language, "Monday 21 December 2026, ", then the zone: the
// abbreviation (when there is one that is not an offset) and the offset, "NZDT (UTC+13:00)" or
// "UTC+05:45"; then, on a line of its own, the note on a zone not found.
PlaceDateText Format(sys_days day, seconds offset, std::string_view abbreviation,
                     std::string_view note) {
  const LongDateText date = LongDate(day);
  const long total = std::labs(offset.count());
  const char sign = offset.count() < 0 ? '-' : '+';
  // Historic offsets of local mean time have seconds (Amsterdam's +00:19:32): shown, as the
  // clock shows them.
  char zone[32];
  if (total % 60 != 0) {
    std::snprintf(zone, sizeof zone, "UTC%c%02ld:%02ld:%02ld", sign, total / 3600, total / 60 % 60,
                  total % 60);
  } else {
    std::snprintf(zone, sizeof zone, "UTC%c%02ld:%02ld", sign, total / 3600, total / 60 % 60);
  }
  const bool named = !abbreviation.empty() && abbreviation.front() != '+' &&
                     abbreviation.front() != '-' && abbreviation.size() <= 8;
  PlaceDateText result{};
  if (named) {
    std::snprintf(result.text, sizeof result.text, "%s, %.*s (%s)", date.text,
                  static_cast<int>(abbreviation.size()), abbreviation.data(), zone);
  } else {
    std::snprintf(result.text, sizeof result.text, "%s, %s", date.text, zone);
  }
  const std::size_t used = std::strlen(result.text);
  if (!note.empty() && used + 2 < sizeof result.text) {
    // A note too long for the rest is cut before a whole character, so the text stays UTF-8.
    std::size_t keep = std::min(note.size(), sizeof result.text - used - 2);
    while (keep > 0 && keep < note.size() && base::IsUtf8Continuation(note[keep])) --keep;
    std::snprintf(result.text + used, sizeof result.text - used, "\n%.*s", static_cast<int>(keep),
                  note.data());
  }
  return result;
}

// What the text is made of. It changes at the place's midnight and when the zone's offset or
// abbreviation does: the clock asks once a second and gets the same text all day.
struct DateParts {
  sys_days day;
  seconds offset{};
  std::string abbreviation;
  std::string note;
};

// Format, made again only when the parts differ from the last call's.
PlaceDateText FormatOnChange(sys_seconds localAsUtc, seconds offset, std::string_view abbreviation,
                             std::string_view note = {}) {
  static DateParts last;
  static PlaceDateText text{};
  static bool made = false;
  const sys_days day = floor<days>(localAsUtc);
  if (!made || day != last.day || offset != last.offset || abbreviation != last.abbreviation ||
      note != last.note) {
    last.day = day;
    last.offset = offset;
    last.abbreviation = abbreviation;
    last.note = note;
    text = Format(day, offset, abbreviation, note);
    made = true;
  }
  return text;
}

}  // namespace

PlaceDateText ZoneDateAt(sys_seconds utc, const TimeZone& zone) {
  const ZoneInfo info = ZoneInfoAt(zone, utc.time_since_epoch().count());
  const seconds offset{info.offset};
  return FormatOnChange(utc + offset, offset, info.abbr);
}

PlaceDateText OffsetDateAt(sys_seconds utc, float offsetHours, bool daylightFlag) {
  const minutes offset{OffsetMinutes(offsetHours) + (daylightFlag ? 60 : 0)};
  return FormatOnChange(utc + offset, offset, "");
}

PlaceDateText ComputePlaceDate() {
  const sys_seconds now = UtcNow();
  const ZoneLookup& lookup = FindPlaceZone(g_clockState.currentZone);
  if (const TimeZone* zone = lookup.Zone()) return ZoneDateAt(now, *zone);
  const minutes offset{OffsetMinutes(g_clockState.currentOffset) + (LocalDaylightAt(now) ? 60 : 0)};
  // The notes are made again only for another zone name or TZ value (an allocation, not one a
  // tick): the place's zone not found, then the user's own, whose rules the place follows.
  static std::string noteZone;
  static std::string placeNote;
  static std::string ownNote;
  static std::string note;
  const std::string& own = CurrentOwnZoneNote();
  if (g_clockState.currentZone != noteZone || own != ownNote) {
    noteZone = g_clockState.currentZone;
    placeNote = PlaceZoneNote(noteZone, lookup);
    ownNote = own;
    note = placeNote;
    if (!note.empty() && !ownNote.empty()) note += '\n';
    note += ownNote;
  }
  return FormatOnChange(now + offset, offset, "", note);
}
