// A zone of the system's time-zone database as its TZif file (RFC 8536) gives it: the UTC
// offsets and abbreviations it switches between, and the instants it switches at.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The zone's local time type at an instant.
struct ZoneInfo {
  std::chrono::seconds offset;  // east of UTC
  const char* abbreviation;     // "NZDT", "+0545"; valid while the zone is
};

class TzifZone {
 public:
  // The zone a TZif file holds, read from its version 2+ block (its version 1 block for a
  // version 1 file); nothing for a file that is not whole and consistent: no "TZif" magic, a
  // block longer than the file, no local time type, an abbreviation or type index out of
  // range, switches out of order, or leap-second records (the zones of the "right"
  // directory, which count time differently).
  static std::optional<TzifZone> Parse(std::string_view file);

  // The local time type at a UTC instant: that of the last switch at or before it; before the
  // first switch, the first standard-time type (the first type when all are daylight time).
  // Beyond the last switch the file lists, the type of that switch holds; the rule the file
  // may end with is not read.
  ZoneInfo InfoAt(std::chrono::sys_seconds utc) const;

 private:
  struct LocalType {
    std::int32_t offset;
    bool daylight;
    std::uint8_t abbreviationIndex;
  };
  std::vector<std::int64_t> switchTimes_;  // seconds since 1970 UTC, increasing
  std::vector<std::uint8_t> switchTypes_;  // the type each switch starts
  std::vector<LocalType> types_;
  std::string abbreviations_;  // NUL-separated
  std::uint8_t initialType_ = 0;
};

// The zone in the TZif file at `path`: a regular file (opened without blocking, so a FIFO or
// a device never stalls the caller) of at most 1 MiB that Parse accepts; nothing otherwise.
std::optional<TzifZone> ReadTzifZone(const std::string& path);
