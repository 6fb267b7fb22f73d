// The locations the clock can show, read once at start from zonalume.dat.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kMaxLocations = 100;
inline constexpr int kLocationNameSize = 80;  // 79 characters and the NUL
inline constexpr int kZoneNameSize = 65;      // 64 bytes and the NUL

struct LocationRecord {
  char name[kLocationNameSize];  // NUL-terminated 8-bit text
  float offsetHours;             // standard time minus UTC, hours, east positive
  // The zone the line names after its second colon ("Pacific/Auckland"), or empty. Only a
  // name of at most 64 bytes is kept; whether the database holds it is asked when the place
  // is shown (place_zone.h).
  char zoneName[kZoneNameSize];
};

struct LocationTable {
  LocationRecord records[kMaxLocations];  // file order, never sorted
  std::int16_t count;                     // 0 to 100
};

extern LocationTable g_locationTable;

// Reads zonalume.dat from the current directory into g_locationTable and sets
// g_clockState.currentOffset and currentZone from the first record. When the file cannot be opened
// it reports "Can't find file ZONALUME.DAT" through the missing-file reporter and returns false;
// the caller then ends the program with status 1. A file of more than 100 places says on
// standard error how many were left out (LeftOutWarning).
bool LoadLocations();

// zonalume: zonalume.dat lists 500 places; the clock keeps the first 100 and leaves out 400
std::string LeftOutWarning(long long leftOut);
