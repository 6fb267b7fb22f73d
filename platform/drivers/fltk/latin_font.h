// The primary font: the face fontconfig gives for the toolkit's sans family must have the Latin
// letters and digits, or else every digit and Latin word would fall to fallback fonts or boxes.
// Some languages' "sans" is a face without them (a CJK fallback face that has only ideographs).
#pragma once

#include <string>

namespace platform::fltk {

// Empty when the face fontconfig matches for `pattern` ("sans") has every Latin letter and digit
// (or when no face has them); else the family of the first face in fontconfig's order for the
// pattern that has them.
std::string LatinReplacementFamily(const std::string& pattern);

// Points the toolkit's sans faces (plain, bold, italic, both) at LatinReplacementFamily of
// their family, when there is one.
void KeepLatinPrimaryFont();

}  // namespace platform::fltk
