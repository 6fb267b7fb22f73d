#include "core/place_clock.h"

#include <string>

#include "core/clock_offset.h"
#include "core/clock_state.h"
#include "core/own_zone_note.h"
#include "core/place_zone.h"

using namespace std::chrono;

namespace {

// The notes of a place without a usable zone: its own zone's problem, then the user's, whose
// rules it follows. Made again only for another zone name or another note on TZ (an
// allocation, not one a tick).
std::string_view NotesOf(const ZoneLookup& lookup) {
  static std::string noteZone;
  static std::string ownNote;
  static std::string notes;
  static bool made = false;
  const std::string& own = CurrentOwnZoneNote();
  if (!made || g_clockState.currentZone != noteZone || own != ownNote) {
    noteZone = g_clockState.currentZone;
    ownNote = own;
    notes = PlaceZoneNote(noteZone, lookup);
    if (!notes.empty() && !ownNote.empty()) notes += '\n';
    notes += ownNote;
    made = true;
  }
  return notes;
}

}  // namespace

PlaceClock PlaceClockAt(sys_seconds utc) {
  PlaceClock clock{};
  const ZoneLookup& lookup = FindPlaceZone(g_clockState.currentZone);
  if (const TimeZone* zone = lookup.Zone()) {
    const ZoneInfo info = ZoneInfoAt(*zone, utc.time_since_epoch().count());
    clock.date.offset = seconds{info.offset};
    clock.date.abbreviation = info.abbr;  // the zone's own, kept as long as the zone
  } else {
    WarnOnceAboutPlaceZone(lookup);
    clock.date.offset = FixedOffset(g_clockState.currentOffset, LocalDaylightAt(utc));
    clock.date.notes = NotesOf(lookup);
  }
  clock.date.local = utc + clock.date.offset;
  clock.time = TimeOfDay(clock.date.local);
  clock.chime = IsChimeMoment(clock.time.hour, clock.time.minute, clock.time.second);
  clock.text = FormatClockText(clock.time.hour, clock.time.minute, clock.time.second);
  return clock;
}
