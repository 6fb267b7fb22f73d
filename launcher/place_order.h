// The places of a zonalume.dat text as the clock reads them, finding one by its name or its
// zone, and the text with one place's line moved to the top, where the clock starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/location_table.h"

// What a name given on the command line finds among the places.
struct PlaceSearch {
  int record = -1;                 // the place found, or -1
  bool ambiguous = false;          // several places match without case, none exactly
  std::vector<std::string> close;  // when none was found: the names like it, at most 10
};

// The place named `name`: the first of that exact name, else the one whose name matches
// without regard to ASCII case, when there is only one.
PlaceSearch FindPlace(const LocationTable& table, std::string_view name);

// The first place whose zone is `zoneName` (a name of the database, "Europe/Berlin"), or -1.
int FindPlaceOfZone(const LocationTable& table, std::string_view zoneName);

// Why `search` found no place named `name` in `file`, with the close matches, for standard
// error (several lines, the last ending with a line feed).
std::string PlaceNotFoundMessage(std::string_view name, const PlaceSearch& search,
                                 const std::string& file);

// The first place of `table` whose zone is the system's (SystemZoneName of the two files), or -1.
int FindPlaceOfSystemZone(const LocationTable& table, const std::string& localtimePath,
                          const std::string& timezonePath);

// `text` with the line of place `record` (0-based, as LocationTable counts them) moved to the
// start; every other line, empty ones included, keeps its order and its bytes.
std::string WithPlaceFirst(std::string_view text, int record);
