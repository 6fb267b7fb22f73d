#include "platform/drivers/fltk/x_errors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform::fltk {
namespace {

const char* program_ = "zonalume";

// A kind is an error code with the request that caused it. Past the table's end one line says
// that more kinds came: a flood of new kinds cannot flood standard error.
struct Kind {
  unsigned char error;
  unsigned char request;
  unsigned char minor;
};
constexpr int kMaxKinds = 64;
Kind said_[kMaxKinds];
int saidCount_ = 0;
bool saidTooMany_ = false;

bool Said(const XErrorEvent& e) {
  for (int i = 0; i < saidCount_; ++i) {
    if (said_[i].error == e.error_code && said_[i].request == e.request_code &&
        said_[i].minor == e.minor_code)
      return true;
  }
  return false;
}

// The server is gone: nothing of the toolkit can run any more, so no destructor either.
int OnIoError(Display*) {
  std::fprintf(stderr, "%s: lost the connection to the X display\n", program_);
  std::fflush(stderr);
  ::_exit(1);
}

int OnXError(Display* display, XErrorEvent* error) {
  if (Said(*error)) return 0;
  if (saidCount_ == kMaxKinds) {
    if (!saidTooMany_)
      std::fprintf(stderr, "%s: X error: more kinds of errors, not said\n", program_);
    saidTooMany_ = true;
    return 0;
  }
  said_[saidCount_++] = {error->error_code, error->request_code, error->minor_code};
  // Neither call sends a request: both read Xlib's local error texts.
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  char number[16];
  std::snprintf(number, sizeof number, "%d", error->request_code);
  char request[96] = "";
  XGetErrorDatabaseText(display, "XRequest", number, number, request, sizeof request);
  std::fprintf(stderr, "%s: X error: %s (request %s, minor %d, resource 0x%lx); going on\n",
               program_, text, request, error->minor_code, error->resourceid);
  return 0;
}

}  // namespace

int XErrorKindsSaid() {
  return saidCount_;
}

void InstallXErrorHandlers(const char* program) {
  program_ = program;
  XSetErrorHandler(&OnXError);
  XSetIOErrorHandler(&OnIoError);
}

}  // namespace platform::fltk
