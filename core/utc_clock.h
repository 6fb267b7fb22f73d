// The one seam through which the core reads "now". The system clock keeps UTC, so that is
// what it gives; tests install their own.
#pragma once

#include <chrono>
#include <functional>

using UtcSource = std::function<std::chrono::sys_seconds()>;

// Installs a source of the current UTC time (an empty function restores the system clock).
void SetUtcSource(UtcSource source);
std::chrono::sys_seconds UtcNow();
