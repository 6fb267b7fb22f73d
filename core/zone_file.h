// Reading one zone file of the time-zone database: the bytes handed to the time-zone library,
// after checks that refuse a file cut short, or one built to reach the limits of the
// library's time arithmetic, before the library sees it.
#pragma once

#include <string>
#include <string_view>

// Why a zone file gave no zone.
enum class ZoneFileError {
  kNone,
  kMissing,     // no such file (or a directory: a region, not a zone)
  kUnreadable,  // the file is there, but opening or reading it failed (errorNumber says why)
  kNotAZone,    // not a regular file, over 1 MiB, or not a whole, consistent zone file
};

struct ZoneFileBytes {
  std::string bytes;  // the whole file, when error is kNone
  ZoneFileError error = ZoneFileError::kNone;
  int errorNumber = 0;  // errno, for kUnreadable
};

// The file at `path`: a regular file of at most 1 MiB (opened without blocking, so a FIFO or a
// device never stalls the caller; a read cut short by a signal is retried) whose header
// passes ZoneHeaderFits, its leap seconds taken out (WithoutLeapSeconds).
ZoneFileBytes ReadZoneFile(const std::string& path);

// A zone file that counts leap seconds (those under right/) as one that does not, as the
// system clock does not: the leap records of the 64-bit block dropped and each switch time
// moved back by the leap seconds before it, so the switches fall on the same civil seconds.
// The library reads no other kind. Other files, and version 1 files, are given back as they
// are; `bytes` must pass ZoneHeaderFits.
std::string WithoutLeapSeconds(std::string bytes);

// Whether `bytes` begin as a zone file whose blocks all lie within them: the "TZif" magic, at
// least one local time type and one abbreviation byte, indicators absent or one a type, and
// for version 2 and later the second header with its 64-bit block, whose switch times lie
// within +-2^59 s. Later versions of the library bound switch times so themselves (its
// conversions of local times add to them and would overflow near the 64-bit limits); Debian
// 12's does not.
bool ZoneHeaderFits(std::string_view bytes);
