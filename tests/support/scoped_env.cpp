/*
 * Gives an environment variable a value, or none, for an object's lifetime, then restores what it
 * held before.
 */
#include "tests/support/scoped_env.h"

#include <cstdlib>
#include <utility>

namespace {

void Set(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

}  // namespace

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
  // The old value must be saved before Set replaces it.
  if (const char* old = std::getenv(name_.c_str())) saved_ = old;
  Set(name_, value);
}

ScopedEnv::~ScopedEnv() {
  Set(name_, saved_);
}
