// printf's formatting into a string, for the messages whose format is looked up in the user's
// language (Translate) before the values are put in.
#pragma once

#include <string>

namespace base {

// `format` with its conversions filled from the arguments; empty when the C library cannot
// format them.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace base
