// A day written as a long date in the user's language: "Montag, 21. Dezember 2026" under
// de_DE.UTF-8, "Monday 21 December 2026" where no language is chosen.
#pragma once

#include <chrono>

// Valid UTF-8, at most 127 bytes.
struct LongDateText {
  char text[128];
};

// The weekday, day, month and year of `day` (a day of the Gregorian calendar), in the order and
// with the names of the locale that LC_ALL, LC_TIME or LANG names (the first that is set and
// not empty), as ICU's data writes a full date there. English, "Monday 21 December 2026", for
// the C and POSIX locales, for none, for a locale the C library does not hold or ICU has no
// data for, and when ICU's library cannot be loaded. ICU is loaded at the first call that
// names a locale other than C or POSIX, never sooner.
LongDateText LongDate(std::chrono::sys_days day);

// "Monday 21 December 2026": the English date whatever the locale.
LongDateText EnglishLongDate(std::chrono::sys_days day);
