// Titles are measured in characters: UTF-8 code points, or bytes for text that is not UTF-8.
#include "core/text_length.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(TextLength, Utf8CountsCodePointsOtherBytesCountOneEach) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view text;
    std::size_t characters;
  } table[] = {
      {""sv, 0},
      {"Zonalume - Kathmandu"sv, 20},
      {"Z\xC3\xBCrich"sv, 6},             // Zürich: ü is two bytes
      {"\xE6\x9D\xB1\xE4\xBA\xAC"sv, 2},  // two three-byte characters
      {"\xF0\x9F\x8C\x8D globe"sv, 7},    // a four-byte character
      {"Z\xFCrich"sv, 6},                 // Latin-1: one byte each
      {"\xC3"sv, 1},                      // a sequence cut short
      {"ab\xC3\x28"sv, 4},                // a lead byte without continuation
      {"\xC0\xAF"sv, 2},                  // an overlong '/'
      {"\xED\xA0\x80"sv, 3},              // a surrogate
      {"\xF4\x90\x80\x80"sv, 4},          // above U+10FFFF
      {"\x80x"sv, 2},                     // a stray continuation byte
      {"a\0b"sv, 3},                      // NUL is a character like any other
  };
  for (const auto& c : table) {
    EXPECT_EQ(CharacterCount(c.text), c.characters) << testing::PrintToString(std::string(c.text));
  }
}

// Columns for the window's width: East Asian wide characters two (Unicode's
// EastAsianWidth.txt: W and F), combining marks none, everything else one.
TEST(TextLength, TitleColumnsCountWideCharactersTwiceAndMarksNever) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view text;
    std::size_t columns;
  } table[] = {
      {"Zonalume - Kathmandu"sv, 20},
      {"Zonalume - \xE6\x9D\xB1\xE4\xBA\xAC"sv, 15},  // 東京: two wide ideographs
      {"\xEC\x84\x9C\xEC\x9A\xB8"sv, 4},              // 서울: Hangul syllables
      {"\xEF\xBC\xA1"sv, 2},                          // Ａ: a fullwidth form
      {"Z\xC3\xBCrich"sv, 6},                         // ü: narrow
      {"Zu\xCC\x88rich"sv, 6},                        // u and a combining diaeresis
      {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"sv, 4},      // שלום: narrow letters
      {"Z\xFCrich \xE6\x9D\xB1"sv, 10},               // not UTF-8: one a byte
      {"\xE6\x9D\xB1\x01"sv, 3},                      // a control character beside a wide one: one
  };
  for (const auto& c : table) {
    EXPECT_EQ(TitleColumns(c.text), c.columns) << testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
