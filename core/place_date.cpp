#include "core/place_date.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/utf8.h"
#include "core/clock_offset.h"
#include "core/locale_date.h"

using namespace std::chrono;

namespace {

// The long date in the user's language, "Monday 21 December 2026, ", then the zone: the
// abbreviation (when there is one that is not an offset) and the offset, "NZDT (UTC+13:00)" or
// "UTC+05:45"; then, on a line of its own, the note on a zone not found.
PlaceDateText Format(sys_days day, seconds offset, std::string_view abbreviation,
                     std::string_view note) {
  const LongDateText date = LongDate(day);
  const UtcOffsetText zone = UtcOffsetName(offset);
  const bool named = !abbreviation.empty() && abbreviation.front() != '+' &&
                     abbreviation.front() != '-' && abbreviation.size() <= 8;
  PlaceDateText result{};
  if (named) {
    std::snprintf(result.text, sizeof result.text, "%s, %.*s (%s)", date.text,
                  static_cast<int>(abbreviation.size()), abbreviation.data(), zone.text);
  } else {
    std::snprintf(result.text, sizeof result.text, "%s, %s", date.text, zone.text);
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
struct MadeFrom {
  sys_days day;
  seconds offset{};
  std::string abbreviation;
  std::string note;
};

}  // namespace

PlaceDateText PlaceDate(const PlaceDateParts& parts) {
  static MadeFrom last;
  static PlaceDateText text{};
  static bool made = false;
  const sys_days day = floor<days>(parts.local);
  if (!made || day != last.day || parts.offset != last.offset ||
      parts.abbreviation != last.abbreviation || parts.notes != last.note) {
    last.day = day;
    last.offset = parts.offset;
    last.abbreviation = parts.abbreviation;
    last.note = parts.notes;
    text = Format(day, parts.offset, parts.abbreviation, parts.notes);
    made = true;
  }
  return text;
}
