#include "core/own_zone_note.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "base/translation.h"
#include "core/place_zone.h"
#include "core/system_zone.h"

namespace {

// The problem of the zone `tz` names, empty when there is none to say.
std::string ProblemOf(std::string_view tz) {
  const ZoneLookup* lookup = SystemZoneLookup(tz);
  if (lookup == nullptr || lookup->Zone() != nullptr) return {};
  return ZoneProblem(*lookup);
}

std::optional<std::string_view> TzNow() {
  const char* env = std::getenv("TZ");
  return env != nullptr ? std::optional<std::string_view>(env) : std::nullopt;
}

// Whether TZ differs from the value last seen by the caller that keeps `last`; then `last`
// takes it.
bool TzChanged(std::optional<std::string>& last, bool& seen) {
  const std::optional<std::string_view> tz = TzNow();
  if (seen && tz.has_value() == last.has_value() && (!tz || *tz == *last)) return false;
  last = tz ? std::optional<std::string>(*tz) : std::nullopt;
  seen = true;
  return true;
}

}  // namespace

std::string OwnZoneNote(std::string_view tz) {
  const ZoneLookup* lookup = SystemZoneLookup(tz);
  if (lookup == nullptr || lookup->Zone() != nullptr) return {};
  static constexpr ZoneNoteFormats kFormats = {
      N_("Your zone \"%s\" is not in the time-zone database"),
      N_("Your zone \"%s\" cannot be read (%s)"), N_("Your zone \"%s\" is not a valid zone file")};
  return ZoneNoteLine(kFormats, SystemZoneName(tz), *lookup);
}

std::string OwnZoneWarning(std::string_view tz) {
  const std::string problem = ProblemOf(tz);
  if (problem.empty()) return {};
  return "zonalume: your zone \"" + PrintableName(SystemZoneName(tz)) + "\" (TZ) " + problem +
         "; places without a zone take the default daylight rules";
}

const std::string& CurrentOwnZoneNote() {
  static std::optional<std::string> last;
  static bool seen = false;
  static std::string note;
  if (TzChanged(last, seen)) note = last ? OwnZoneNote(*last) : std::string();
  return note;
}

void WarnOnceAboutOwnZone() {
  static std::optional<std::string> last;
  static bool seen = false;
  if (!TzChanged(last, seen) || !last) return;
  static std::set<std::string> warned;
  if (!warned.insert(*last).second) return;
  const std::string line = OwnZoneWarning(*last);
  if (line.empty()) return;
  std::fprintf(stderr, "%s\n", line.c_str());
}
