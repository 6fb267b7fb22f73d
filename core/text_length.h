// The length of a text in characters, as a title is measured: UTF-8 code points when the text
// is well-formed UTF-8, else one character a byte (an 8-bit text of some other encoding).
#pragma once

#include <cstddef>
#include <string_view>

std::size_t CharacterCount(std::string_view text);
