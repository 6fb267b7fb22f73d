// HTML character references in a help page ("&amp;", "&eacute;", "&#233;", "&#xE9;"): the
// character each stands for, so that Find matches the text a reader sees. Standard library only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform::fltk {

struct Entity {
  char32_t code = 0;       // the character
  std::size_t length = 0;  // the reference's bytes in the page, "&" to ";" included
};

// The reference that starts at `at` (an '&'): a named one of HTML's Latin-1 set or one of
// "amp", "lt", "gt" and "quot", or a decimal or hexadecimal number. Nothing for an '&' that
// starts none, which the view shows as it is.
std::optional<Entity> EntityAt(const std::string& html, std::size_t at);

// The UTF-8 bytes of `code`.
std::string Utf8(char32_t code);

}  // namespace platform::fltk
