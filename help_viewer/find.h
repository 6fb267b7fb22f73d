// Find in a help page: where a word occurs in the page's text, and the page with that place
// marked. Standard library only.
#pragma once

#include <cstddef>
#include <string>

namespace platform::fltk {

// Where `word` first occurs in the text of `html` at or after byte `from`, ignoring ASCII case:
// in the text a reader sees, so not inside a tag, a comment or the <TITLE>, and with each
// character reference matching the character it stands for ("R&amp;D" holds "R&D"). npos when
// it does not (and for an empty word). `*length`, when given, is the match's bytes in `html`.
std::size_t FindInText(const std::string& html, const std::string& word, std::size_t from,
                       std::size_t* length = nullptr);

// `html` with the `length` bytes at `at` (a place FindInText gave) marked in red; the rest of
// a link the place is in keeps `linkColor` ("#RRGGBB"). `*markedAt` is where those bytes are in
// the result.
std::string MarkText(const std::string& html, std::size_t at, std::size_t length,
                     const std::string& linkColor, std::size_t* markedAt);

}  // namespace platform::fltk
