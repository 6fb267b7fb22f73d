/*
 * Turns a failed lookup of the TZ zone into a note and a warning for standard error, worked out
 * again only when TZ changes.
 */
#include "core/own_zone_note.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

#include "base/translation.h"
#include "core/place_zone.h"
#include "core/system_zone.h"

OwnZoneProblem OwnZoneProblemOf(std::string_view tz) {
  const ZoneLookup* lookup = SystemZoneLookup(tz);
  // Without a lookup, or with one that found its zone, both texts stay empty and nothing is
  // printed.
  if (lookup == nullptr || lookup->Zone() != nullptr) return {};
  static constexpr ZoneNoteFormats kFormats = {
      N_("Your zone \"%s\" is not in the time-zone database"),
      N_("Your zone \"%s\" cannot be read (%s)"), N_("Your zone \"%s\" is not a valid zone file")};
  const std::string_view name = SystemZoneName(tz);
  return {ZoneNoteLine(kFormats, name, *lookup),
          "zonalume: your zone \"" + PrintableName(name) + "\" (TZ) " + ZoneProblem(*lookup) +
              "; places without a zone take the default daylight rules"};
}

const std::string& CurrentOwnZoneNote() {
  static std::optional<std::string> last;
  static bool seen = false;
  static std::string note;
  const char* env = std::getenv("TZ");
  const std::optional<std::string_view> tz =
      env != nullptr ? std::optional<std::string_view>(env) : std::nullopt;
  // Presence is compared as well as text, so an unset TZ differs from an empty one.
  if (seen && tz.has_value() == last.has_value() && (!tz || *tz == *last)) return note;
  seen = true;
  last = tz ? std::optional<std::string>(*tz) : std::nullopt;
  OwnZoneProblem problem = last ? OwnZoneProblemOf(*last) : OwnZoneProblem{};
  static std::set<std::string> warned;
  // The set keeps a value from being warned about twice, even when TZ leaves it and returns. A
  // nonempty warning implies that last holds a value.
  if (!problem.warning.empty() && warned.insert(*last).second) {
    std::fprintf(stderr, "%s\n", problem.warning.c_str());
  }
  note = std::move(problem.note);
  return note;
}
