// Text for places that must hold UTF-8 (_NET_WM_NAME): a name from an old 8-bit file is
// Latin-1, and its bytes are not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform::fltk {

// `text` as valid UTF-8: each well-formed UTF-8 sequence is kept, and every other byte is
// taken as the Latin-1 character of that value (0xFC, "ü", becomes C3 BC). Overlong forms,
// surrogates, values above U+10FFFF and cut sequences count as not UTF-8.
std::string ValidUtf8(std::string_view text);

}  // namespace platform::fltk
