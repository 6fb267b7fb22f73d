// Whether a file is one the C library can safely read as a zone of the time-zone database.
#pragma once

#include <string>

// True when `path` is a regular file (opened without blocking, so a FIFO or a device never
// stalls the caller) whose TZif header is whole and consistent: the magic, at least one local
// time type and one abbreviation byte, indicator counts of zero or one per type, and the file
// long enough for every block the header announces (for version 2 and later, the second
// header and its 64-bit block too). Any other file is not a zone.
bool IsUsableZoneFile(const std::string& path);
