/*
 * Finds the zone a place names and words the reason when it cannot be used. One lookup feeds two
 * outputs: the tooltip's translated note and an English line for standard error. Both replace
 * unprintable bytes in names, and both answer a name under right/ before they look at the lookup's
 * error. Only the warning reads the place shown, from g_clockState and g_locationTable.
 */
#include "core/place_zone.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include "base/text_format.h"
#include "base/translation.h"
#include "core/clock_offset.h"
#include "core/clock_state.h"
#include "core/location_table.h"
#include "core/zone_name.h"

using namespace std::chrono;

std::string ZoneNoteLine(const ZoneNoteFormats& formats, std::string_view name,
                         const ZoneLookup& lookup) {
  const std::string shown = PrintableName(name);
  switch (lookup.error) {
    case ZoneFileError::kNone:
      return {};
    case ZoneFileError::kMissing:
      return base::Format(base::Translate(formats.missing), shown.c_str());
    case ZoneFileError::kUnreadable:
      return base::Format(base::Translate(formats.unreadable), shown.c_str(),
                          std::strerror(lookup.errorNumber));
    case ZoneFileError::kNotAZone:
      return base::Format(base::Translate(formats.notAZone), shown.c_str());
  }
  return {};
}

std::string ZoneProblem(const ZoneLookup& lookup) {
  switch (lookup.error) {
    case ZoneFileError::kNone:
      return {};
    case ZoneFileError::kMissing:
      return "is not in the time-zone database";
    case ZoneFileError::kUnreadable:
      return std::string("cannot be read (") + std::strerror(lookup.errorNumber) + ")";
    case ZoneFileError::kNotAZone:
      return "is not a valid zone file";
  }
  return {};
}

std::string PrintableName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    // Works whether char is signed or not: a byte from 0x80 up is either negative, so below 0x20,
    // or above 0x7e.
    if (c < 0x20 || c > 0x7e) c = '?';
  }
  return out;
}

const ZoneLookup& FindPlaceZone(std::string_view name) {
  // Static, since a reference is returned. A refused name returns before `recent` is asked, so it
  // does not disturb what that keeps.
  static const ZoneLookup missing;
  static RecentZone recent;
  if (!IsZoneName(name)) return missing;
  return recent.For(name);
}

// Does not check that the lookup failed for a name under right/, so a caller must do so first, as
// WarnOnceAboutPlaceZone does.
std::string PlaceProblem(std::string_view zoneName, const ZoneLookup& lookup) {
  if (zoneName.starts_with("right/") && zoneName.size() > 6) {
    return "counts leap seconds, which the clock does not: name \"" +
           PrintableName(zoneName.substr(6)) + "\"";
  }
  return ZoneProblem(lookup);
}

std::string PlaceZoneNote(std::string_view zoneName, const ZoneLookup& lookup) {
  if (zoneName.empty() || lookup.Zone() != nullptr) return {};
  // "right/" is 6 characters: "right/Europe/Paris" suggests "Europe/Paris", while a bare "right/"
  // has nothing to suggest and gets the ordinary note.
  if (zoneName.starts_with("right/") && zoneName.size() > 6) {
    return base::Format(
        base::Translate("Zone \"%s\" counts leap seconds, which the clock does not: name \"%s\""),
        PrintableName(zoneName).c_str(), PrintableName(zoneName.substr(6)).c_str());
  }
  static constexpr ZoneNoteFormats kFormats = {N_("Zone \"%s\" is not in the time-zone database"),
                                               N_("Zone \"%s\" cannot be read (%s)"),
                                               N_("Zone \"%s\" is not a valid zone file")};
  return ZoneNoteLine(kFormats, zoneName, lookup);
}

std::string PlaceZoneWarning(std::string_view zoneName, std::string_view placeName,
                             float offsetHours, const ZoneLookup& lookup) {
  // Passes false for daylight because the line's end mentions the daylight hour separately.
  const UtcOffsetText offset = UtcOffsetName(FixedOffset(offsetHours, false));
  std::string line = "zonalume: zone \"" + PrintableName(zoneName) + "\"";
  if (!placeName.empty()) line += " of " + PrintableName(placeName);
  return line + " " + PlaceProblem(zoneName, lookup) + "; showing " + offset.text +
         " and your daylight hour";
}

void WarnOnceAboutPlaceZone(const ZoneLookup& lookup) {
  const std::string_view zone = g_clockState.currentZone;
  if (zone.empty() || lookup.Zone() != nullptr) return;
  // The place's name, when the place shown is the table's record it was chosen from.
  std::string_view place;
  const int index = g_clockState.currentIndex;
  // The index alone is not enough: when the record's zone differs from the current one, the place
  // stays empty and the warning leaves out " of ...".
  if (index >= 0 && index < g_locationTable.count &&
      zone == g_locationTable.records[index].zoneName) {
    place = g_locationTable.records[index].name;
  }
  // Asked at every paint of such a place: the last pair answers without allocating.
  static std::string lastZone, lastPlace;
  // The first call cannot match by accident: lastZone starts empty, and an empty zone has already
  // returned.
  if (zone == lastZone && place == lastPlace) return;
  lastZone = zone;
  lastPlace = place;
  static std::set<std::pair<std::string, std::string>> warned;
  // Catches a return to an earlier pair: for places A, B, A the last pair differs at the third
  // call, but the set already holds A.
  if (!warned.emplace(lastZone, lastPlace).second) return;
  const std::string line = PlaceZoneWarning(zone, place, g_clockState.currentOffset, lookup) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}
