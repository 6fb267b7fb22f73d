/*
 * Formats in two passes, one to measure and one to write into a string of that size.
 */
#include "base/text_format.h"

#include <cstdarg>
#include <cstdio>

namespace base {

std::string Format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  // Measuring uses up args, so writing needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (length > 0) {
    out.resize(static_cast<std::size_t>(length));
    std::vsnprintf(out.data(), out.size() + 1, format, again);
  }
  va_end(again);
  return out;
}

}  // namespace base
