// Sets an environment variable (or removes it, for nullopt) for the life of the guard, then
// gives it back its old value or removes it again.
#pragma once

#include <optional>
#include <string>

class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> saved_;
};
