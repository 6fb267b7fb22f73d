/*
 * Changes TZ through one helper, used for both setting and restoring.
 */
#include "tests/support/tz_guard.h"

#include <cstdlib>

namespace {

void SetTz(const std::optional<std::string>& value) {
  if (value) {
    ::setenv("TZ", value->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
}

}  // namespace

TzGuard::TzGuard(std::optional<std::string> value) {
  // Copied before SetTz, which may invalidate getenv's pointer.
  if (const char* old = std::getenv("TZ")) saved_ = old;
  SetTz(value);
}

TzGuard::~TzGuard() {
  SetTz(saved_);
}
