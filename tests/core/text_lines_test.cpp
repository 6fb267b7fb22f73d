/*
 * Looks lines up by zero-based index and compares the text found. The first test fixes the
 * splitting rules: a run of line feeds separates once, those at the start or end add no empty
 * line, and a carriage return stays in its line. The second holds the lookup to the readers'
 * results.
 */
#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "core/location_parser.h"
#include "core/settings_reader.h"
#include "tests/core/core_test_support.h"

namespace {

std::string LineText(std::string_view text, int index) {
  const std::optional<TextLine> line = LineOfText(text, index);
  return line ? std::string(text.substr(line->start, line->end - line->start)) : "<none>";
}

TEST(TextLines, RunsOfLineFeedsCountAsOne) {
  const struct {
    const char* text;
    int index;
    const char* line;
  } cases[] = {
      {"a\nb\nc", 0, "a"},
      {"a\nb\nc", 2, "c"},
      {"a\nb\nc", 3, "<none>"},
      {"\n\n\na\n\n\nb\n", 1, "b"},
      {"\n\n\na\n\n\nb\n", 0, "a"},
      {"a\r\nb\r\n", 1, "b\r"},
      {"", 0, "<none>"},
      {"\n\n", 0, "<none>"},
      {"\r\n", 0, "\r"},
      {"a", -1, "<none>"},
  };
  for (const auto& c : cases) EXPECT_EQ(LineText(c.text, c.index), c.line) << c.text;
}

// The lines found are the ones the clock's own readers take: the n-th place's name, and the
// settings' second line.
TEST(TextLines, FindTheLinesTheReadersTake) {
  // Lima is at index 1 only if the three line feeds before it count as one.
  const std::string places = "\n\nTokyo:9\n\n\nLima:-5\r\nOslo:1\n";
  static LocationTable table;
  ParseLocationText(places, table);
  ASSERT_EQ(table.count, 3);
  for (int i = 0; i < table.count; ++i) {
    EXPECT_TRUE(LineText(places, i).starts_with(std::string(table.records[i].name) + ":"));
  }
  const std::string settings = "\n[Zonalume]\n\n\nTZ=:Asia/Tokyo\n";
  EXPECT_EQ("TZ=" + TzValueFromSettings(settings).value(), LineText(settings, 1));
}

}  // namespace
