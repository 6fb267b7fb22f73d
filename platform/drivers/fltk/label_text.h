// FLTK widget labels read "@" as the start of a symbol name ("@->" draws an arrow), also in
// the middle of a text such as an e-mail address. Labels that come from the program are
// escaped so that every byte is shown as text; nothing else is changed (bytes that are not
// valid UTF-8 pass through and FLTK shows them as it does).
#pragma once

#include <string>
#include <string_view>

namespace platform::fltk {

// `text` with each "@" doubled.
std::string LabelText(std::string_view text);

}  // namespace platform::fltk
