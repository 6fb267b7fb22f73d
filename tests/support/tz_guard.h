// Sets TZ (or removes it, for nullopt) for the life of the guard, then restores the old value.
#pragma once

#include <optional>
#include <string>

class TzGuard {
 public:
  explicit TzGuard(std::optional<std::string> value);
  ~TzGuard();
  TzGuard(const TzGuard&) = delete;
  TzGuard& operator=(const TzGuard&) = delete;

 private:
  std::optional<std::string> saved_;
};
