// The shell's state for the whole run: which location is shown and the two options.
// One static object, created with the process and never freed.
#pragma once

#include <cstdint>

struct ClockState {
  std::int16_t currentIndex = 0;     // index in g_locationTable of the location shown
  float currentOffset = 0.0f;        // its offset in hours east of UTC
  char currentZone[65] = {};         // its zone's name, or empty (LocationRecord::zoneName)
  std::int16_t showSeconds = 1;      // seconds shown when it equals 1
  std::int16_t chimeOn = 0;          // hourly chime on when nonzero
  std::int16_t relayoutPending = 1;  // the next paint re-titles and resizes when 1
  std::int16_t titleLength = 34;     // characters in the last title (first width x 10)
  char chosenName[80] = {};          // the text last taken from the Location list
  char helpPath[128] = {};           // the help file path built at start
  // The tooltip's line about the system clock (ClockStatusNote), from the kernel's status read
  // at the first paint and then once a minute.
  char clockNote[256] = {};
  bool clockNoteRead = false;
  std::int64_t clockNoteReadAt = 0;  // UTC seconds of that reading
};

extern ClockState g_clockState;
