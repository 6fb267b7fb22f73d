// What the program does about an X error. Xlib's own handlers print and end the process, and
// FLTK installs its handlers only when it opens the display itself: a display opened with
// XOpenDisplay and handed over gets these instead.
#pragma once

namespace platform::fltk {

// A protocol error (a request about a window another client destroyed, a message naming a
// window that does not exist) is said once per kind on standard error, as "PROGRAM: X error:
// ...", and the program goes on. A lost connection (the server gone) ends the process with
// status 1 and one line. PROGRAM must outlive the process (a string literal).
void InstallXErrorHandlers(const char* program);

// The error kinds said so far, for the tests: each kind once, however often it occurs.
int XErrorKindsSaid();

}  // namespace platform::fltk
