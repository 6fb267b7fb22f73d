// The tooltip's line about the system clock itself: whether it can be trusted to the second.
// It decides the words from what the kernel reports; it reads nothing.
#pragma once

#include <cstdint>

// Empty, or one sentence of at most 255 bytes (a translation takes more bytes than the English,
// whose sentences are under 96 characters).
struct ClockStatusNoteText {
  char text[256];
};

// From the system clock's status: whether a time service keeps it in step, and its bound on
// its error in microseconds (0 or less: no figure).
// Nothing while the clock is synchronised with a maximum error of at most one second. An
// unsynchronised clock: "The system clock is not synchronised (it may be off by up to 16 s).";
// a synchronised one whose error may pass a second: "The system clock may be off by up to 3 s.".
// The figure is rounded up (it is a bound) to whole ms, s, min, h or days.
ClockStatusNoteText ClockStatusNote(bool synchronised, std::int64_t maxErrorMicroseconds);
