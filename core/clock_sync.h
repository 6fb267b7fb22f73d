// The tooltip's line about the system clock itself: whether it can be trusted to the second.
// It decides the words from what the kernel reports; it reads nothing.
#pragma once

#include <cstdint>

// The kernel's time status: whether a time service keeps the clock in step, and its bound on
// the clock's error in microseconds (0 or less: no figure).
struct ClockSyncStatus {
  bool synchronised = true;
  std::int64_t maxErrorMicroseconds = 0;
};

// Empty, or one sentence of at most 255 bytes (a translation takes more bytes than the English,
// whose sentences are under 96 characters).
struct ClockSyncText {
  char text[256];
};

// Nothing while the clock is synchronised with a maximum error of at most one second. An
// unsynchronised clock: "The system clock is not synchronised (it may be off by up to 16 s).";
// a synchronised one whose error may pass a second: "The system clock may be off by up to 3 s.".
// The figure is rounded up (it is a bound) to whole ms, s, min, h or days.
ClockSyncText ClockSyncNote(const ClockSyncStatus& status);
