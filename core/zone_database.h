// The time-zone database, read through Abseil's time-zone core (its CCTZ library, the one
// Abseil library the program links): place zones and the user's own zone come from one
// directory (TZDIR when set and not empty, else /usr/share/zoneinfo), and each zone is read
// from its own file only, the first time it is asked for.
#pragma once

#include <absl/time/internal/cctz/include/cctz/time_zone.h>

#include <cstdint>

#include <optional>
#include <string>
#include <string_view>

#include "core/zone_file.h"

// A zone of the database, and the local time, offset, daylight flag and abbreviation at an
// instant in it (cs, offset in seconds east of UTC, is_dst, abbr).
using TimeZone = absl::time_internal::cctz::time_zone;
using ZoneInfo = TimeZone::absolute_lookup;
using CivilSecond = absl::time_internal::cctz::civil_second;
// An instant, in whole seconds from the epoch, as the zone's lookups and switches take it.
using ZoneInstant = absl::time_internal::cctz::time_point<absl::time_internal::cctz::seconds>;

// A zone, or why there is none.
struct ZoneLookup {
  std::optional<TimeZone> zone;
  ZoneFileError error = ZoneFileError::kMissing;  // kNone when zone holds one
  int errorNumber = 0;                            // errno, for kUnreadable

  const TimeZone* Zone() const { return zone ? &*zone : nullptr; }
};

// The database's directory, without a final '/'.
std::string ZoneDirectory();

// The file a zone name means: "" the system's own zone (/etc/localtime), a name beginning
// with '/' that path, any other name under ZoneDirectory().
std::string ZoneFilePath(std::string_view name);

// The zone in the file at `path`, read by ReadZoneFile and handed to the library; the answer
// is kept for the life of the process, so a zone found stays valid and a file is read once.
const ZoneLookup& LoadZoneFile(const std::string& path);

// LoadZoneFile(ZoneFilePath(name)), remembering the last name (and TZDIR) it was asked for, so
// that asking again, as the clock does once a second, costs two comparisons and no allocation.
class RecentZone {
 public:
  const ZoneLookup& For(std::string_view name);

 private:
  std::string name_;
  std::string directory_;
  const ZoneLookup* answer_ = nullptr;
};

// The local time at a UTC instant in `zone`, by its own rules in every year.
ZoneInfo ZoneInfoAt(const TimeZone& zone, std::int64_t unixSeconds);
