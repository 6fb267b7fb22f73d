// What a paint shows of the place at one instant: its time and digits, whether the chime
// sounds, and what the tooltip's date is made of. Everything comes from the one instant given,
// so a paint that straddles a second shows one second throughout; the core reads no clock.
#pragma once

#include <chrono>

#include "core/clock_text.h"
#include "core/location_time.h"
#include "core/place_date.h"

struct PlaceClock {
  LocationTime time;
  bool chime = false;  // IsChimeMoment of the time
  ClockText text;      // FormatClockText of the time
  // The date's parts; the text is made from them only when the tooltip wants it (PlaceDate),
  // so a paint that shows no tooltip formats no date.
  PlaceDateParts date;
};

// The place shown (g_clockState) at a UTC instant. A place whose zone the database holds follows
// that zone's rules, and TZ plays no part. Any other place is a fixed zone: its offset plus the
// user's daylight hour (TZ read from the environment now); a zone named but not found, the
// place's or the user's own, is then said once on standard error, and the notes say why.
// The notes stay valid until the next call.
PlaceClock PlaceClockAt(std::chrono::sys_seconds utc);
