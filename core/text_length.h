// The length of a text in characters, as a title is measured: UTF-8 code points when the text
// is well-formed UTF-8, else one character a byte (an 8-bit text of some other encoding).
#pragma once

#include <cstddef>
#include <string_view>

std::size_t CharacterCount(std::string_view text);

// The columns a text takes in a proportional system font, for the window's width: a
// character of East Asia's wide forms (CJK ideographs, kana, Hangul, fullwidth forms) takes
// two, a combining mark none, any other one; as CharacterCount for a text that is not UTF-8 or
// where the C library has no UTF-8 character data.
std::size_t TitleColumns(std::string_view text);
